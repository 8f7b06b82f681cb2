/*
 * Implements the macro command, which covers both the macro library on disk and the macros stored
 * on the mouse. runMacro first offers the words to runLibraryCommand. That function handles list,
 * show, export, export-all, import, import-all and delete against the library without reading the
 * mouse, and returns -1 for any other verb. The remaining verbs read the mouse through the editor.
 * add-to-mouse copies a library macro onto the mouse, mouse-delete removes one of the mouse's
 * macros, and bind gives a profile button the key code of a mouse macro. Malformed words exit with
 * 2, and a failed lookup or read exits with 1.
 */
#include "cli/cli_editor.h"
#include "cli/cli_files.h"
#include "cli/commands.h"
#include "cli/json_output.h"

#include "base/file_store.h"
#include "editor/button_assignment.h"
#include "macros/library_edits.h"
#include "macros/macro_key_code.h"
#include "macros/macro_references.h"
#include "macros/onboard_macro_save.h"
#include "macros/onboard_macro_table.h"
#include "shell/layout_ini.h"

#include <QDir>

namespace vkm {

namespace {

// The library as the window keeps it; false (reason on stderr) when its file cannot be used.
bool openLibrary(CliContext& context, MacroLibrary& library, bool replacingAll = false)
{
    // The library is opened from the context's library folder, with names resolved in the chosen
    // language set.
    const Result<> opened = openMacroLibrary(library, context.libraryFolder(), languageTable(context.languageSet()));
    if (opened)
        return true;
    // Import All replaces the whole library: it is the way to repair a damaged file, which therefore opens.
    if (replacingAll && library.damaged)
        return true;
    (void)context.fail(opened.message());
    return false;
}

// The slot of the macro named `name`; false (reason on stderr) when there is none.
bool findSlot(CliContext& context, const MacroLibrary& library, const QString& name, std::size_t& slot)
{
    const auto found = librarySlotNamed(library, name);
    if (!found)
        context.err() << "No macro named \"" << name << "\" in the library.\n";
    // slot is set to 0 even when no macro is found, so it is never left unset. It is meaningful
    // only when the function returns true.
    slot = found.value_or(0);
    return found.has_value();
}

int writeFile(CliContext& context, const QString& path, const QByteArray& bytes)
{
    const Result<> written = writeNamedOutput(context, path, bytes);
    if (written) {
        // The JSON summary is skipped on a standard stream, so the macro bytes are the only output
        // there.
        if (context.json() && !isStandardStream(path))
            printJson(context.out(), {{"file", path}, {"bytes", int(bytes.size())}});
        return 0;
    }
    return context.fail(written.message());
}

int listLibrary(CliContext& context, const MacroLibrary& library)
{
    QJsonArray list;
    // Slots are listed from the first up to the first slot not in use, and list.size() is the
    // count printed below.
    for (std::size_t i = 0; i < LibrarySlotCount && library.entries[i].inUse(); ++i)
        list.append(QJsonObject{{"slot", int(i + 1)},
                                {"name", decodeName(library.entries[i].name)},
                                {"length", slotStreamLength(library.entries[i])}});
    if (context.json()) {
        printJson(context.out(), {{"library", QDir::toNativeSeparators(library.filePath)}, {"macros", list}});
        return 0;
    }
    context.out() << "Macro library " << QDir::toNativeSeparators(library.filePath) << ": " << list.size() << " of "
                  << LibrarySlotCount << " macros\n";
    for (const QJsonValue& m : list)
        context.out() << m[QLatin1String("slot")].toInt() << "  " << m[QLatin1String("name")].toString() << "  length "
                      << m[QLatin1String("length")].toInt() << "\n";
    return 0;
}

int showMacro(CliContext& context, const MacroLibrary& library, std::size_t slot)
{
    const QStringList script = slotScript(library.entries[slot]);
    // The script's first line is the delay mode and the rest are events. JSON gives them
    // separately, while text prints only the events.
    const QStringList events = script.mid(1);
    if (context.json()) {
        printJson(context.out(), {{"name", decodeName(library.entries[slot].name)},
                                  {"delayMode", script.value(0)},
                                  {"events", QJsonArray::fromStringList(events)}});
        return 0;
    }
    context.out() << decodeName(library.entries[slot].name) << "  length " << slotStreamLength(library.entries[slot])
                  << "\n";
    for (const QString& line : events)
        context.out() << "    " << line << "\n";
    return 0;
}

int importOne(CliContext& context, MacroLibrary& library, const QString& path)
{
    const Result<QByteArray> bytes = readNamedInput(context, path);
    if (!bytes)
        return reportResult(context, WriteResult::refused(bytes.message()));
    const ImportOneResult result = importOneMacroBytes(library, *bytes, path, languageTable(context.languageSet()));
    switch (result.outcome) {
    case ImportOneResult::Outcome::Imported:
        printOutcome(context,
                     QStringLiteral("Imported \"%1\" into slot %2.")
                         .arg(decodeName(library.entries[result.slot].name))
                         .arg(result.slot + 1),
                     {{"name", decodeName(library.entries[result.slot].name)}, {"slot", int(result.slot + 1)}});
        return 0;
    case ImportOneResult::Outcome::LibraryFull:
        context.err() << "The library holds 99 or more macros; nothing was imported.\n";
        return 1;
    case ImportOneResult::Outcome::AlreadyExists:
        // A duplicate is reported by a message key rather than by a message text.
        return reportResult(context, WriteResult::refusedWithKey(DuplicateMacroKey));
    default:
        return reportResult(context, WriteResult::refused(result.message));
    }
}

int importAll(CliContext& context, MacroLibrary& library, const QString& path)
{
    const Result<QByteArray> bytes = readNamedInput(context, path);
    if (!bytes)
        return reportResult(context, WriteResult::refused(bytes.message()));
    if (const Result<> imported = importAllMacroBytes(library, *bytes, path, languageTable(context.languageSet()));
        !imported)
        return reportResult(context, WriteResult::refused(imported.message()));
    // The count covers the whole library after the import, not only the macros just added.
    const int count = int(libraryNames(library).size());
    printOutcome(context, QStringLiteral("The library now holds %1 macros.").arg(count), {{"macros", count}});
    return 0;
}

// The library subcommands that need no mouse; -1 when `args` is not one of them.
int runLibraryCommand(CliContext& context, const QStringList& args)
{
    const QString verb = args.value(0);
    const struct {
        const char* verb;
        int arguments;
    } shapes[] = {{"list", 0},   {"show", 1},       {"export", 2}, {"export-all", 1},
                  {"import", 1}, {"import-all", 1}, {"delete", 1}};
    const auto shape = std::find_if(std::begin(shapes), std::end(shapes),
                                    [&](const auto& s) { return verb == QLatin1String(s.verb); });
    if (shape == std::end(shapes))
        return -1;
    // A known verb with the wrong number of words exits with 2 rather than -1, so runMacro does
    // not go on to try the mouse verbs.
    if (args.size() != shape->arguments + 1)
        return 2;
    MacroLibrary library;
    // Only import-all may open a damaged library, because it replaces every entry.
    if (!openLibrary(context, library, verb == QLatin1String("import-all")))
        return 1;
    std::size_t slot = 0;
    // These verbs name a macro in args[1]. The name is resolved once, before dispatch, and an
    // unknown name exits with 1.
    const bool named =
        verb == QLatin1String("show") || verb == QLatin1String("export") || verb == QLatin1String("delete");
    if (named && !findSlot(context, library, args[1], slot))
        return 1;
    if (verb == QLatin1String("list"))
        return listLibrary(context, library);
    if (verb == QLatin1String("show"))
        return showMacro(context, library, slot);
    if (verb == QLatin1String("export"))
        return writeFile(context, args[2], slotBytes(library.entries[slot]));
    if (verb == QLatin1String("export-all"))
        return writeFile(context, args[1], libraryBytes(library));
    if (verb == QLatin1String("import"))
        return importOne(context, library, args[1]);
    if (verb == QLatin1String("import-all"))
        return importAll(context, library, args[1]);
    // delete is the only verb left once the others have returned.
    const int status = reportResult(context, deleteLibraryMacro(library, slot));
    if (status == 0 && context.json())
        printJson(context.out(), {{"deleted", args[1]}});
    return status;
}

int addToMouse(CliContext& context, const QString& name)
{
    MacroLibrary library;
    std::size_t slot = 0;
    // The library and the name are checked before the mouse is read, so a wrong name costs no read
    // from the device.
    if (!openLibrary(context, library) || !findSlot(context, library, name, slot))
        return 1;
    AppState state;
    if (!readEditorState(context, state))
        return 1;
    const MacroSlot& macro = library.entries[slot];
    // addMacroToMouse works on state.onboardMacros, so the totalLength printed below already
    // includes the new macro.
    const AddMacroOutcome outcome =
        addMacroToMouse(state, state.onboardMacros, macro.name, macro.stream, context.memory());
    switch (outcome) {
    case AddMacroOutcome::NotSent: // judged by what the mouse took: it may have taken it whole
        // A nonzero status stops here. Zero falls through, and the add is then reported as done.
        if (const int status = reportResult(context, sentResult(false)))
            return status;
        [[fallthrough]];
    case AddMacroOutcome::Added:
        printOutcome(context,
                     QStringLiteral("Added \"%1\" to the mouse (%2 of 512 bytes used).")
                         .arg(name)
                         .arg(state.onboardMacros.totalLength),
                     {{"name", name}, {"bytesUsed", int(state.onboardMacros.totalLength)}, {"bytesAvailable", 512}});
        return 0;
    case AddMacroOutcome::Full:
        context.err() << "The mouse holds 15 macros already.\n";
        return 1;
    case AddMacroOutcome::Unavailable:
        context.err() << "The mouse keeps no stored image (memory type is not I2C).\n";
        return 1;
    default:
        return reportResult(context, WriteResult::refusedWithKey(messageKey(outcome)));
    }
}

// The onboard record given by its number (1..15) or its name; -1 (reason on stderr) when there is none.
int onboardRecord(CliContext& context, const OnboardMacros& macros, const QString& which)
{
    const QStringList names = macroNames(macros);
    bool isNumber = false;
    const int number = which.toInt(&isNumber);
    // "3" gives index 2. Any other word is looked up by name, so a name that parses as a number is
    // treated as a number. "0" gives -1 and is refused like an unknown name.
    const int index = isNumber ? number - 1 : int(names.indexOf(which));
    if (index >= 0 && index < names.size())
        return index;
    context.err() << "No macro \"" << which << "\" on the mouse.\n";
    return -1;
}

int deleteFromMouse(CliContext& context, const QString& which)
{
    AppState state;
    if (!readEditorState(context, state))
        return 1;
    const int index = onboardRecord(context, state.onboardMacros, which);
    if (index < 0)
        return 1;
    // The record is removed from state first and then the whole set is saved. A failed save goes
    // through reportResult, and only a nonzero status stops the command.
    if (!deleteOnboardMacro(state, state.onboardMacros, index)) {
        context.err() << "The macro could not be deleted from the mouse.\n";
        return 1;
    }
    if (!saveOnboardMacros(state, state.onboardMacros, context.memory()))
        if (const int status = reportResult(context, sentResult(false)))
            return status;
    const int count = int(macroCount(state.onboardMacros));
    printOutcome(context, QStringLiteral("Deleted; the mouse holds %1 macros.").arg(count), {{"macrosOnMouse", count}});
    return 0;
}

int bindToButton(CliContext& context, const QStringList& args)
{
    int profile = 0;
    int key = 0;
    // profile runs from 1 to the image's profile count and key from 1 to ButtonsPerProfile. Both
    // are made zero-based in the assign call.
    if (!parseNumberArgument(context, args[0], 1, int(image::Profiles.size()), profile) ||
        !parseNumberArgument(context, args[1], 1, int(image::ButtonsPerProfile), key))
        return 2;
    AppState state;
    if (!readEditorState(context, state))
        return 1;
    const int index = onboardRecord(context, state.onboardMacros, args[2]);
    if (index < 0)
        return 1;
    // The key code comes from the record's stream address, so the button refers to where the macro
    // lies in the mouse's memory.
    const QString code = macroKeyCode(state.onboardMacros.entries[std::size_t(index)].streamAddress);
    const WriteResult result = assignPictureViewButton(state, context.memory(), profile - 1, key - 1, code,
                                                       loadOrgSettings().modeBCheckLeftKey);
    if (const int status = reportResult(context, result))
        return status;
    printOutcome(context, QStringLiteral("Profile %1, key %2: %3  %4").arg(profile).arg(key).arg(code, args[2]),
                 {{"profile", profile}, {"key", key}, {"code", code}, {"macro", args[2]}});
    return 0;
}

} // namespace

int runMacro(CliContext& context, const QStringList& args)
{
    // Any status of 0 or above came from a library verb. -1 passes on to the mouse verbs.
    if (const int status = runLibraryCommand(context, args); status >= 0)
        return status;
    const QString verb = args.value(0);
    if (verb == QLatin1String("add-to-mouse") && args.size() == 2)
        return addToMouse(context, args[1]);
    if (verb == QLatin1String("mouse-delete") && args.size() == 2)
        return deleteFromMouse(context, args[1]);
    if (verb == QLatin1String("bind") && args.size() == 4)
        return bindToButton(context, args.mid(1));
    // Any other verb, or a mouse verb with the wrong number of words, exits with 2.
    return 2;
}

} // namespace vkm
