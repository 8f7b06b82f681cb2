#include "editor/profile_transfer.h"

#include "editor/app_state.h"
#include "editor/read_back.h"
#include "editor/whole_image_writes.h"
#include "image/profile_file.h"

namespace vkm {

namespace {

// Language-table keys: the mouse keeps no stored image (not I2C); the mouse could not be read before saving.
const QString NoStoredImageKey = QStringLiteral("Str870");
const QString NotReadForSaveKey = QStringLiteral("Str871");
// "Not written: these sections of the file fail their checks: %1."
const QString FailingSectionsKey = QStringLiteral("Str872");

// Btn_Read without the window's part: the mouse into the editor, then texts and pages, with writes
// suppressed while the pages are filled.
bool readMouseAgain(AppState& state, MemoryCommands& memory, const WriteCallbacks& callbacks)
{
    const FlagScope suppressed(state.writeSuppressed);
    const bool read = readMouseIntoEditor(state, memory);
    if (read) {
        rebuildKeyCodeTexts(state);
        if (callbacks.refreshPages)
            callbacks.refreshPages();
    }
    return read;
}

} // namespace

QString profileFileName(const QString& chosenName)
{
    const QString suffix = QStringLiteral(".bin");
    return chosenName.endsWith(suffix, Qt::CaseInsensitive) ? chosenName : chosenName + suffix;
}

WriteResult saveProfileFile(AppState& state, MemoryCommands& memory, const QString& chosenName,
                            const WriteCallbacks& callbacks)
{
    if (!haveDeviceHandles(memory))
        return WriteResult::refusedWithKey(NoDeviceMessageKey);
    if (state.mouseMemoryType != MemoryType::I2C)
        return WriteResult::refusedWithKey(NoStoredImageKey);
    if (!readMouseAgain(state, memory, callbacks))
        return WriteResult::refusedWithKey(NotReadForSaveKey);
    QString error;
    if (!writeProfileFile(profileFileName(chosenName), state.image, &error))
        return WriteResult::refused(error);
    return WriteResult::ok();
}

WriteResult loadProfileFile(AppState& state, MemoryCommands& memory, const QString& path,
                            const ProfileLoadChecks& checks, const WriteCallbacks& callbacks)
{
    if (!haveDeviceHandles(memory))
        return WriteResult::refusedWithKey(NoDeviceMessageKey);
    if (state.mouseMemoryType != MemoryType::I2C)
        return WriteResult::refusedWithKey(NoStoredImageKey);
    QString error;
    const std::optional<ProfileFile> file = readProfileFile(path, checks.accepted, &error);
    if (!file)
        return WriteResult::refused(error);
    if (!file->invalidSections.empty()) {
        const QString sections = sectionList(file->invalidSections);
        if (!checks.confirmInvalidSections || !checks.confirmInvalidSections(sections))
            return WriteResult::refusedWithKey(FailingSectionsKey, {sections});
    } else if (checks.confirmReplace && !checks.confirmReplace()) {
        return WriteResult::skipped();
    }
    const FlagScope suppressed(state.writeSuppressed);
    state.image = file->image;
    return writeWholeImage(state, memory, callbacks);
}

} // namespace vkm
