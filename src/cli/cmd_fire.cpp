/*
 * Runs the fire command. With no words, it reads the mouse through the editor and prints its fire
 * records and then the gun presets, either as text or as one JSON object. "preset N PROFILE KEY"
 * binds a gun preset to a button through confirmFirePreset. "import FILE" and "export [N] FILE"
 * move records between a gun macro file and the mouse's fire area. Every path checks its words
 * before the mouse is read, so a malformed command exits with 2 without touching the mouse. A
 * failed read or write exits with 1. The listing and the binding both use the shipped record
 * counts of presets 6 and 7.
 */
#include "cli/cli_editor.h"
#include "cli/cli_files.h"
#include "cli/commands.h"
#include "cli/fire_output.h"
#include "cli/json_output.h"

#include "base/file_store.h"
#include "base/language_table.h"
#include "editor/key_name_sources.h"
#include "fire/fire_area.h"
#include "fire/fire_confirm.h"
#include "fire/gun_macro_file.h"
#include "fire/gun_presets.h"

namespace vkm {

namespace {

// The shipped layout's record counts of presets 6 and 7.
constexpr int ShippedGun6Num = 2;
constexpr int ShippedGun7Num = 3;

// The presets with their names in the language set `table` holds.
QJsonArray gunPresetsJson(const AppState& state, const LanguageTable& table)
{
    QJsonArray list;
    // One remembered fire-combo mask is worked out for this state's key names and passed to both
    // code calls, so the two codes differ only in the left-button flag.
    const std::uint8_t mask = rememberedFireComboMask(state, KeyNameSourceLists(state).view());
    for (int p = 0; p < GunPresetCount; ++p) {
        const GunPreset& preset = gunPreset(p);
        // firstRecord is stored zero-based and shown one-based. records is the preset's column
        // count, which printGunPresets uses to work out the last record.
        list.append(QJsonObject{{"number", p + 1},
                                {"name", table.text(QString::fromLatin1(preset.nameKey))},
                                {"firstRecord", preset.firstRecord + 1},
                                {"records", preset.columns},
                                {"code", gunPresetCode(p, false, ShippedGun6Num, ShippedGun7Num, mask)},
                                {"leftButtonCode", gunPresetCode(p, true, ShippedGun6Num, ShippedGun7Num, mask)}});
    }
    return list;
}

void printGunPresets(const QJsonArray& presets, QTextStream& out)
{
    out << "Gun presets:\n";
    for (const QJsonValue& p : presets) {
        const int first = p[QLatin1String("firstRecord")].toInt();
        // For example, firstRecord 3 with records 2 prints "records 3..4". With records 1, last
        // equals first, so only "records 3" is printed.
        const int last = first + p[QLatin1String("records")].toInt() - 1;
        out << p[QLatin1String("number")].toInt() << "  " << p[QLatin1String("name")].toString() << "  records "
            << first;
        if (last != first)
            out << ".." << last;
        out << "  code " << p[QLatin1String("code")].toString() << "  with the left button "
            << p[QLatin1String("leftButtonCode")].toString() << "\n";
    }
}

// "preset N PROFILE KEY" and --left into a binding; false on wrong arguments (said on stderr when not plain).
bool parseBinding(CliContext& context, const QStringList& args, FirePresetBinding& binding, int& key)
{
    int preset = 0, profile = 0;
    binding.leftButton = context.hasOption("left");
    // Exactly four words are required: "preset", a preset from 1 to GunPresetCount, a profile from
    // 1 to 3, and a key from 1 to ButtonsPerProfile. parseNumberArgument handles any out-of-range
    // number itself.
    if (args.size() != 4 || !parseNumberArgument(context, args[1], 1, GunPresetCount, preset) ||
        !parseNumberArgument(context, args[2], 1, 3, profile) ||
        !parseNumberArgument(context, args[3], 1, int(image::ButtonsPerProfile), key))
        return false;
    // All three profiles parse, but only the one numbered GameModeProfile + 1 passes this check.
    // The user numbers are one-based and are stored zero-based below.
    if (profile != GameModeProfile + 1) {
        context.err() << "Fire macros are bound in Game Mode (profile 2) only.\n";
        return false;
    }
    binding.preset = preset - 1;
    binding.profile = GameModeProfile;
    binding.button = key - 1;
    // These are the same shipped counts that gunPresetsJson uses, so a bound code matches the code
    // the listing shows.
    binding.gun6Num = ShippedGun6Num;
    binding.gun7Num = ShippedGun7Num;
    return true;
}

// "import FILE": the listed records of a gun macro file into the mouse's fire area.
int importGunMacros(CliContext& context, const QString& path)
{
    AppState state;
    if (!readEditorState(context, state))
        return 1;
    const Result<QByteArray> bytes = readNamedInput(context, path);
    // A failed read becomes a GunMacroSlots that carries only the message. File errors and listing
    // errors therefore leave through the same report below, and *bytes is used only once that
    // check has passed.
    const GunMacroSlots listed =
        bytes ? listedGunMacroSlots(*bytes) : GunMacroSlots{{}, context.shown(bytes.message())};
    if (!listed.error.isEmpty()) {
        context.err() << listed.error << "\n";
        return 1;
    }
    // This runs after the file is listed, so a bad file is reported even for a non-I2C mouse. It
    // also runs before applyGunMacroSlots changes anything in state.
    if (state.mouseMemoryType != MemoryType::I2C) {
        context.err() << "This mouse keeps no fire macros (its memory type is not I2C); nothing was written.\n";
        return 1;
    }
    applyGunMacroSlots(state.fireMacros, *bytes, listed);
    // A failed write goes through reportResult. Only a nonzero status stops here; otherwise the
    // import is still counted and reported.
    if (!writeFireArea(state, state.fireMacros, context.memory()))
        if (const int status = reportResult(context, sentResult(false)))
            return status;
    const int count = int(listed.records.size());
    printOutcome(context, QStringLiteral("Imported %1 fire macros.").arg(count), {{"imported", count}});
    return 0;
}

// "export [N] FILE": all ten records, or record N alone, as a gun macro file.
int exportGunMacros(CliContext& context, const QStringList& args)
{
    int record = 0;
    // With three words, the record number is args[1] and the file is args.last(). The number is
    // parsed before the mouse is read, so a bad number exits with 2 at once.
    if (args.size() == 3 && !parseNumberArgument(context, args[1], 1, int(FireRecordCount), record))
        return 2;
    AppState state;
    if (!readEditorState(context, state))
        return 1;
    // The record is passed zero-based: "export 4 FILE" asks gunMacroFileBytes for record 3. With
    // two words, nullopt selects every record.
    const std::optional<int> only = args.size() == 3 ? std::optional<int>(record - 1) : std::nullopt;
    const QByteArray bytes = gunMacroFileBytes(state.fireMacros, only);
    if (const Result<> written = writeNamedOutput(context, args.last(), bytes); !written)
        return context.fail(written.message());
    // The JSON summary is skipped when the file is a standard stream, so the macro bytes are the
    // only output there.
    if (context.json() && !isStandardStream(args.last()))
        printJson(context.out(), {{"file", args.last()}, {"bytes", int(bytes.size())}});
    return 0;
}

} // namespace

int runFire(CliContext& context, const QStringList& args)
{
    // import and export are checked first, each with its own allowed word counts; any other count
    // exits with 2.
    if (args.value(0) == QLatin1String("import"))
        return args.size() == 2 ? importGunMacros(context, args[1]) : 2;
    if (args.value(0) == QLatin1String("export"))
        return args.size() == 2 || args.size() == 3 ? exportGunMacros(context, args) : 2;
    FirePresetBinding binding;
    int key = 0;
    // No words means list. Any first word other than "preset", or a binding that fails to parse,
    // exits with 2.
    if (!args.isEmpty() && (args[0] != QLatin1String("preset") || !parseBinding(context, args, binding, key)))
        return 2;
    AppState state;
    if (!readEditorState(context, state))
        return 1;
    if (!args.isEmpty()) {
        // names stays alive for the whole confirmFirePreset call, because only its view is passed.
        const KeyNameSourceLists names(state);
        const FireConfirmOutcome outcome =
            confirmFirePreset(state, names.view(), state.fireMacros, context.memory(), binding);
        if (const int status = reportResult(context, outcome.result))
            return status;
        // Profile 2 is printed as a fixed value because parseBinding lets only that profile
        // through.
        printOutcome(context, QStringLiteral("Button %1 of profile 2: %2").arg(key).arg(outcome.code),
                     {{"profile", 2}, {"key", key}, {"code", outcome.code}});
        return 0;
    }
    const QJsonArray records = fireMacrosJson(state.fireMacros);
    const QJsonArray presets = gunPresetsJson(state, languageTable(context.languageSet()));
    if (context.json()) {
        printJson(context.out(), {{"fireMacros", records}, {"gunPresets", presets}});
        return 0;
    }
    printFireMacros(records, context.out());
    printGunPresets(presets, context.out());
    return 0;
}

} // namespace vkm
