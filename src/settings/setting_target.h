#pragma once

#include "device/memory_type.h"
#include "image/image_copies.h"
#include "image/key_codes.h"
#include "image/write_result.h"

#include <functional>

namespace vkm {

// What a setting model works on: the editor's section copies (read and changed in place), the memory
// commands that reach the mouse, and the mouse's memory type (profile commits store the profiles of an I2C
// mouse only). Models hold no state of the window; a page or a command makes one when it needs it.
struct SettingTarget {
    ImageCopies& copies;
    MemoryCommands& memory;
    MemoryType mouseMemoryType = MemoryType::I2C;
};

// Runs `change` on every button code of Profile1..3 (profile 0..2, button 0..11) and returns how many codes
// the callback reported as changed. A changed code is written back into its profile copy.
int rewriteButtonCodes(ImageCopies& copies, const std::function<bool(int profile, KeyCodeBytes& code)>& change);

// The code of button 0..11 of a profile copy.
KeyCodeBytes buttonCodeBytes(const ProfileSection& profile, int button);

} // namespace vkm
