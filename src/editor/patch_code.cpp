/*
 * Moves a patch file into the patch copies and programs those copies into an I2C mouse.
 * loadPatchFile keeps the file in state.patchFile so that programLoadedPatch can program it later,
 * while loadAndProgramPatch reads and programs in one step. Mice of other memory types never get
 * patch bytes, but they are still restarted.
 */
#include "editor/patch_code.h"

#include "device/memory_commands.h"
#include "editor/app_state.h"
#include "image/patch_header.h"

namespace vkm {

namespace {

void takePatch(AppState& state, const PatchFile& patch)
{
    // Mice of other memory types keep their patch copies untouched.
    if (state.mouseMemoryType != MemoryType::I2C)
        return;
    state.copies.patchHeader = patch.header;
    state.copies.patchCode = patch.code;
}

WriteResult programAndRestart(AppState& state, MemoryCommands& memory, const WriteCallbacks& callbacks)
{
    // Not restarted after a failed write: a mouse restarting from a half-written patch might not come back.
    if (state.mouseMemoryType == MemoryType::I2C && !programPatchCode(state, memory))
        return sentResult(false);
    // Also reached by mice that are not I2C, so they restart without any write.
    restartMouse(memory, callbacks);
    return WriteResult::ok();
}

} // namespace

void checkPatchCodeSection(AppState& state)
{
    buildPatchHeader(state.copies.patchHeader, state.copies.patchCode);
}

bool programPatchCode(AppState& state, MemoryCommands& memory)
{
    if (state.mouseMemoryType != MemoryType::I2C)
        return false;
    checkPatchCodeSection(state);
    // The code is written even when the header write failed, and the result is true only when both
    // writes were sent.
    const bool headerSent = memory.writeStored(image::PatchHeader.offset, state.copies.patchHeader);
    return memory.writeStored(image::PatchCode.offset, state.copies.patchCode) && headerSent;
}

WriteResult loadAndProgramPatch(AppState& state, MemoryCommands& memory, const QString& path,
                                const WriteCallbacks& callbacks)
{
    // For other memory types the file is not read at all.
    if (state.mouseMemoryType == MemoryType::I2C) {
        const Result<PatchFile> patch = readPatchFile(path);
        if (!patch)
            return WriteResult::refused(patch.message());
        takePatch(state, *patch);
    }
    return programAndRestart(state, memory, callbacks);
}

WriteResult loadPatchFile(AppState& state, const QString& path)
{
    const Result<PatchFile> patch = readPatchFile(path);
    if (!patch) {
        state.patchFile = {};
        return WriteResult::refused(patch.message());
    }
    state.patchFile = {true, path, *patch};
    takePatch(state, *patch);
    return WriteResult::ok();
}

WriteResult programLoadedPatch(AppState& state, MemoryCommands& memory, const WriteCallbacks& callbacks)
{
    if (!haveDeviceHandles(memory) || !state.patchFile.loaded)
        return WriteResult::skipped();
    // The loaded file is copied into the patch copies again, which overwrites any change made to
    // them since loading.
    takePatch(state, state.patchFile.file);
    return programAndRestart(state, memory, callbacks);
}

} // namespace vkm
