/*
 * Writes a whole image to the mouse and restarts it, on three paths. writeWholeImage hands the
 * image buffer to the editor and then sends it. restoreDefaultImage loads a numbered default image
 * into the buffer and reuses writeWholeImage. restoreBuiltInDefaults rebuilds the working copies
 * from built-in defaults and joins them into the buffer. Every path ends in writeImageAndRestart,
 * which sends the stored image only for an I2C mouse and skips the restart when that send fails.
 * The two restore paths hold state.writeSuppressed through a FlagScope while they run.
 */
#include "editor/whole_image_writes.h"

#include "device/memory_commands.h"
#include "editor/app_state.h"
#include "editor/read_back.h"
#include "fire/fire_area.h"
#include "image/default_image.h"
#include "image/image_copies.h"
#include "image/section_repair.h"
#include "macros/onboard_macro_table.h"

namespace vkm {

namespace {

// "The image was not written completely (%1). Do not unplug the mouse; write the file or a default image again."
const QString NotWrittenCompletelyKey = QStringLiteral("Str873");

// DataBufToUI: the key-code texts from the working copies, then the pages.
void showCopies(AppState& state, const WriteCallbacks& callbacks)
{
    // The key-code texts are rebuilt from the working copies before the pages are refreshed, so
    // the pages show the new texts.
    rebuildKeyCodeTexts(state);
    if (callbacks.refreshPages)
        callbacks.refreshPages();
}

WriteResult writeImageAndRestart(AppState& state, MemoryCommands& memory, const WriteCallbacks& callbacks)
{
    // The send counts as failed when writeStored returns false or when the watch saw a link
    // failure during it; the watch's reason fills the message's placeholder.
    const FailureWatch watch(memory.link());
    if (state.mouseMemoryType == MemoryType::I2C && (!memory.writeStored(0, state.image) || watch.failed())) {
        // Not restarted: a mouse restarting from a half-written image might not come back as this mouse.
        return WriteResult::failedWithKey(NotWrittenCompletelyKey, {watch.reason()});
    }
    // A mouse of any other memory type is never written here, only restarted.
    restartMouse(memory, callbacks);
    return WriteResult::ok();
}

void fillDefaultCopies(AppState& state)
{
    ImageCopies& copies = state.copies;
    fillVendorDefaults(copies.vendor, state);
    fillUserDefaults(copies.user, state);
    for (ProfileSection& profile : copies.profiles)
        fillProfileDefaults(profile, state);
    fillIdentityDefaults(copies.identity, state);
}

} // namespace

WriteResult writeWholeImage(AppState& state, MemoryCommands& memory, const WriteCallbacks& callbacks)
{
    // The fill runs only for an I2C mouse; for other types only the texts and pages are refreshed
    // before the restart.
    if (state.mouseMemoryType == MemoryType::I2C)
        fillEditorFromImage(state);
    showCopies(state, callbacks);
    return writeImageAndRestart(state, memory, callbacks);
}

WriteResult restoreDefaultImage(AppState& state, MemoryCommands& memory, int number, const WriteCallbacks& callbacks)
{
    if (!haveDeviceHandles(memory))
        return WriteResult::refusedWithKey(NoDeviceMessageKey);
    const FlagScope suppressed(state.writeSuppressed);
    if (state.mouseMemoryType != MemoryType::I2C) {
        showCopies(state, callbacks);
        restartMouse(memory, callbacks);
        return WriteResult::ok();
    }
    // When loading fails, the refusal carries the loader's own message and the image buffer is
    // left unchanged.
    const Result<DeviceImage> defaults = loadDefaultImage(number);
    if (!defaults)
        return WriteResult::refused(defaults.message());
    // The buffer is replaced before the write, so writeWholeImage fills the editor from the
    // default image.
    state.image = *defaults;
    return writeWholeImage(state, memory, callbacks);
}

WriteResult restoreBuiltInDefaults(AppState& state, MemoryCommands& memory, const WriteCallbacks& callbacks)
{
    // Unlike restoreDefaultImage, a missing handle here gives a silent skip rather than a refusal
    // message.
    if (!haveDeviceHandles(memory))
        return WriteResult::skipped();
    const FlagScope suppressed(state.writeSuppressed);
    // The texts are emptied first so that the rebuild in showCopies starts from nothing.
    state.keyCodeTexts.fill(QString());
    fillDefaultCopies(state);
    showCopies(state, callbacks);
    if (state.mouseMemoryType == MemoryType::I2C) {
        // The macro area is zeroed and the macro table reparsed from it, so the two agree.
        // joinImage then assembles the copies into state.image, the buffer that
        // writeImageAndRestart sends.
        state.copies.macroArea.fill(0);
        reparseMacroArea(state.onboardMacros, state.copies.macroArea);
        resetFireTables(state.fireMacros);
        joinImage(state.copies, state.image);
    }
    return writeImageAndRestart(state, memory, callbacks);
}

} // namespace vkm
