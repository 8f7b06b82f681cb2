#pragma once

#include "image/write_result.h"

namespace vkm {

struct AppState;
class MemoryCommands;

// The whole-image operations. Each leaves the write suppression flag set and ends with restartDevice, whose
// search (callbacks.searchAgain) reads the restarted mouse back and clears the flag again.

// writeWholeImage: the image buffer goes to the editor (fill procedure, key-code texts, pages) and,
// for an I2C mouse, to the stored image exactly as it stands: a section the fill repaired is repaired in the
// editor only. Then the restart. Failed when the image could not be sent.
WriteResult writeWholeImage(AppState& state, MemoryCommands& memory, const WriteCallbacks& callbacks);

// Btn_Confirm1_0Click..Btn_Confirm3_0Click: restore default image `number` (1..3). Refused with Str022 when
// a device handle is not open, in plain words when the default image cannot be loaded; otherwise, for an
// I2C mouse, the default image becomes the image buffer and goes through writeWholeImage (another
// memory type only refreshes the pages and restarts).
WriteResult restoreDefaultImage(AppState& state, MemoryCommands& memory, int number, const WriteCallbacks& callbacks);

// restoreBuiltInDefaults (Btn_DefaultClick, and a change of LED mode): skipped silently when a device handle is
// not open. Otherwise the working copies of Vendor, User, the three Profiles and the identity block are
// rebuilt from the built-in defaults, the key-code texts and pages follow, and for an I2C mouse the editor's
// fire macro lists are reset to their defaults and the whole image is written: the new copies, the reserved
// block, an empty onboard macro area (the macro table becomes empty too), the patch and the fire-macro area
// as last read. Then the restart.
WriteResult restoreBuiltInDefaults(AppState& state, MemoryCommands& memory, const WriteCallbacks& callbacks);

} // namespace vkm
