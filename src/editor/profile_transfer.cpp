/*
 * Saves and loads the mouse's settings as a binary profile file or as a TOML settings text. Each
 * save first reads the mouse again through readMouseAgain, so the file reflects the mouse. Each
 * load checks the file and asks the caller through optional callbacks, then writes the whole image
 * or imports the text. Binary files need an I2C mouse, while settings texts only need the device
 * handles. A refusal carries a language-table key or a message for the caller.
 */
#include "editor/profile_transfer.h"

#include "base/file_store.h"
#include "editor/app_state.h"
#include "editor/image_text.h"
#include "editor/read_back.h"
#include "editor/setting_changes.h"
#include "editor/text_import.h"
#include "editor/whole_image_writes.h"
#include "image/profile_file.h"

namespace vkm {

namespace {

// Language-table keys: the mouse keeps no stored image (not I2C); the mouse could not be read before saving.
const QString NoStoredImageKey = QStringLiteral("Str870");
const QString NotReadForSaveKey = QStringLiteral("Str871");
// "Not written: these sections of the file fail their checks: %1."
const QString FailingSectionsKey = QStringLiteral("Str872");
// "Nothing was written. Problems in %1:", above the problems of a settings text.
const QString TextProblemsKey = QStringLiteral("Str941");

// Btn_Read without the window's part: the mouse into the editor, then texts and pages, with writes
// suppressed while the pages are filled.
bool readMouseAgain(AppState& state, MemoryCommands& memory, const WriteCallbacks& callbacks)
{
    // Writes stay suppressed until this scope ends, so filling the pages does not send their
    // values back to the mouse.
    const FlagScope suppressed(state.writeSuppressed);
    const bool read = readMouseIntoEditor(state, memory);
    // A failed read leaves texts and pages as they were.
    if (read) {
        rebuildKeyCodeTexts(state);
        if (callbacks.refreshPages)
            callbacks.refreshPages();
    }
    return read;
}

QString withSuffix(const QString& chosenName, const QString& suffix)
{
    // The suffix is matched without case: "a.BIN" stays as it is, and "a" becomes "a.bin".
    return chosenName.endsWith(suffix, Qt::CaseInsensitive) ? chosenName : chosenName + suffix;
}

} // namespace

QString profileFileName(const QString& chosenName)
{
    return withSuffix(chosenName, QStringLiteral(".bin"));
}

WriteResult saveProfileFile(AppState& state, MemoryCommands& memory, const QString& chosenName,
                            const WriteCallbacks& callbacks)
{
    if (!haveDeviceHandles(memory))
        return WriteResult::refusedWithKey(NoDeviceMessageKey);
    if (state.mouseMemoryType != MemoryType::I2C)
        return WriteResult::refusedWithKey(NoStoredImageKey);
    // A failed read refuses the save before any file is touched.
    if (!readMouseAgain(state, memory, callbacks))
        return WriteResult::refusedWithKey(NotReadForSaveKey);
    if (const Result<> written = writeProfileFile(profileFileName(chosenName), state.image); !written)
        return WriteResult::refused(written.message());
    return WriteResult::ok();
}

WriteResult loadProfileFile(AppState& state, MemoryCommands& memory, const QString& path,
                            const ProfileLoadChecks& checks, const WriteCallbacks& callbacks)
{
    if (!haveDeviceHandles(memory))
        return WriteResult::refusedWithKey(NoDeviceMessageKey);
    if (state.mouseMemoryType != MemoryType::I2C)
        return WriteResult::refusedWithKey(NoStoredImageKey);
    const Result<ProfileFile> file = readProfileFile(path, checks.accepted);
    if (!file)
        return WriteResult::refused(file.message());
    // A file with failing sections goes on only when confirmInvalidSections exists and agrees;
    // without that callback it is refused. For a clean file, confirmReplace is asked only when one
    // is given.
    if (!file->invalidSections.empty()) {
        const QString sections = sectionList(file->invalidSections);
        if (!checks.confirmInvalidSections || !checks.confirmInvalidSections(sections))
            return WriteResult::refusedWithKey(FailingSectionsKey, {sections});
    } else if (checks.confirmReplace && !checks.confirmReplace()) {
        return WriteResult::skipped();
    }
    // Writes stay suppressed for the rest of the function, which covers the whole-image write.
    const FlagScope suppressed(state.writeSuppressed);
    state.image = file->image;
    return writeWholeImage(state, memory, callbacks);
}

bool isSettingsTextName(const QString& name)
{
    return name.endsWith(QLatin1String(".toml"), Qt::CaseInsensitive);
}

QString settingsTextFileName(const QString& chosenName)
{
    return withSuffix(chosenName, QStringLiteral(".toml"));
}

WriteResult saveSettingsText(AppState& state, MemoryCommands& memory, const QString& path,
                             const WriteCallbacks& callbacks)
{
    if (!haveDeviceHandles(memory))
        return WriteResult::refusedWithKey(NoDeviceMessageKey);
    if (!readMouseAgain(state, memory, callbacks))
        return WriteResult::refusedWithKey(NotReadForSaveKey);
    // A copy is used so that state.image itself stays as it was read; joinImage puts the editor's
    // copies into that copy.
    DeviceImage image = state.image;
    joinImage(state.copies, image); // the settings as the editor holds them, repairs included
    // Written atomically; when the path is a symlink, the file it points to is replaced rather
    // than the link.
    if (const Result<> written =
            writeFileAtomically(path, writeImageText(image).toUtf8(), AtSymlink::ReplaceLinkedFile);
        !written)
        return WriteResult::refused(written.message());
    return WriteResult::ok();
}

WriteResult loadSettingsText(AppState& state, MemoryCommands& memory, const SettingsTextLoad& load,
                             const WriteCallbacks& callbacks)
{
    if (!haveDeviceHandles(memory))
        return WriteResult::refusedWithKey(NoDeviceMessageKey);
    const Result<QByteArray> bytes = readWholeFile(load.path);
    if (!bytes)
        return WriteResult::refused(bytes.message());
    const QString text = QString::fromUtf8(*bytes);
    // The text is only previewed here, so any problem refuses the load before the mouse is
    // touched.
    const ImportPreview preview = previewImageText(state, text, load.modeBCheckLeftKey);
    if (!preview.read.ok()) {
        QStringList lines;
        // A problem with a line above 0 is shown as "12: message"; any other problem is shown as
        // the message alone.
        for (const toml::Problem& problem : preview.read.problems)
            lines << (problem.line > 0 ? QStringLiteral("%1: %2").arg(problem.line).arg(problem.message)
                                       : problem.message);
        return WriteResult::refused(languageTable(state.setNumber).text(TextProblemsKey).arg(load.path) +
                                    QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
    }
    // The change list is handed to the caller even when it is empty, in which case nothing is
    // written.
    const QStringList changes = changedSettings(preview.before, preview.read.image, languageTable(state.setNumber));
    if (load.changes)
        *load.changes = changes;
    if (changes.isEmpty())
        return WriteResult::ok(); // the mouse holds these settings already
    // Declining the change list skips the load without any write.
    if (load.confirmChanges && !load.confirmChanges(changes))
        return WriteResult::skipped();
    const TextImportOutcome outcome = importImageText(state, memory, text, load.modeBCheckLeftKey);
    // When the import found problems, its result is returned with no restart and no refresh.
    if (!outcome.problems.empty())
        return outcome.result;
    // After an import only one of the two follows: a restart of the mouse, or a rebuild of the key
    // code texts and pages.
    if (outcome.restartNeeded) {
        restartMouse(memory, callbacks);
    } else {
        rebuildKeyCodeTexts(state);
        if (callbacks.refreshPages)
            callbacks.refreshPages();
    }
    return outcome.result;
}

} // namespace vkm
