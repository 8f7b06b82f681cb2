#pragma once

#include "device/memory_type.h"
#include "image/image_copies.h"
#include "image/key_code_settings.h"

#include <QString>
#include <array>

namespace vkm {

// The 45 key-code texts: 1..12 Profile1, 13..24 Profile2, 25..36 Profile3, 37..45 combination keys
// (index 0 here is text 1), each eight upper-case hexadecimal digits.
using KeyCodeTexts = std::array<QString, 45>;

// The mouse's image as the editor holds it, with what the device check and the read-back learnt about the
// mouse: everything the image-level operations (checks, repairs, key codes and their names, the profile
// commit) work on.
struct ImageState {
    DeviceImage image{}; // whole-image transfers and profile files
    ImageCopies copies;
    KeyCodeTexts keyCodeTexts;
    KeyCodeSettings keyCodeSettings; // parameters of key function codes (fire keys, AIM step, combo masks, ...)

    int setNumber = 1;                                  // selects language table, layout section and skin together
    MemoryType configuredMemoryType = MemoryType::None; // from the default image's marker byte
    MemoryType mouseMemoryType = MemoryType::None;      // set by a passed device-information check
    QString ledType;                                    // "RGB", "Sync", "NT" or empty
    int packageEntry = -1;                              // LED package selector entry: 0, 1, or -1 for none

    bool writeSuppressed = false;    // filling the editor: change handlers send nothing
    bool programmaticChange = false; // the program itself is changing boxes and selectors
};

// Sets a flag of the state for as long as it lives, and puts back what it was before.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = before_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool before_;
};

} // namespace vkm
