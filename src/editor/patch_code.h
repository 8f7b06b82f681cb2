#pragma once

#include "image/write_result.h"

#include <QString>

namespace vkm {

struct AppState;
class MemoryCommands;

// Rebuilds the patch header copy from the patch code copy: bytes 0..5 = 04 00 02 00 00 1A, bytes 6..7 the
// patch checksum, bytes 8..15 kept.
void checkPatchCodeSection(AppState& state);

// For an I2C mouse: rebuilds the header, then writes the 16 header bytes at 1008 and the 512 code bytes at
// 1024. False when the mouse is not I2C or a write could not be sent.
[[nodiscard]] bool programPatchCode(AppState& state, MemoryCommands& memory);

// Btn_PatchCodeClick: for an I2C mouse reads the patch file into the patch copies and programs it; then
// restarts the mouse (also when nothing was written, as with another memory type). A file that cannot be
// used is refused in plain words and nothing reaches the mouse.
WriteResult loadAndProgramPatch(AppState& state, MemoryCommands& memory, const QString& path,
                                const WriteCallbacks& callbacks);

// Btn_LoadBINClick: reads the patch file, keeps it with its name and sets the patch-file-loaded flag; for an
// I2C mouse its bytes also go to the patch copies. Nothing is written. A file that cannot be used is
// refused in plain words and clears the flag, so a later Btn_ProgramClick cannot program an older patch.
WriteResult loadPatchFile(AppState& state, const QString& path);

// Btn_ProgramClick: skipped silently unless both device handles are open and a patch file is loaded;
// otherwise programs the loaded patch (I2C only) and restarts the mouse. The flag stays set.
WriteResult programLoadedPatch(AppState& state, MemoryCommands& memory, const WriteCallbacks& callbacks);

} // namespace vkm
