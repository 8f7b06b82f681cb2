#pragma once

#include "device/memory_type.h"
#include "fire/fire_macros.h"
#include "image/image_layout.h"
#include "image/key_code_settings.h"
#include "image/patch_file.h"
#include "macros/macro_library.h"
#include "macros/onboard_macros.h"

#include <QString>
#include <array>

namespace vkm {

// Editor-side copies of the image: the checksummed sections and the identity block are working copies
// that the pages change; the other areas are carried in buffers of their own.
struct ImageCopies {
    Bytes<image::Vendor.length> vendor{};
    Bytes<image::User.length> user{};
    std::array<Bytes<image::Profile1.length>, 3> profiles{};
    Bytes<image::Reserved.length> reserved{};
    Bytes<image::Identity.length> identity{};
    Bytes<image::MacroArea.length> macroArea{};
    Bytes<image::PatchHeader.length> patchHeader{};
    Bytes<image::PatchCode.length> patchCode{};
    Bytes<image::FireArea.length> fireArea{};
};

// Everything the main window keeps for the whole run, as plain records. Operations are functions on it,
// so they can be tested without a window.
struct AppState {
    DeviceImage image{};  // whole-image transfers and profile files
    ImageCopies copies;

    // The 45 key-code texts: 1..12 Profile1, 13..24 Profile2, 25..36 Profile3, 37..45 combination keys
    // (index 0 here is text 1), each eight upper-case hexadecimal digits.
    std::array<QString, 45> keyCodeTexts;

    OnboardMacros onboardMacros; // the macros on the mouse, parsed from copies.macroArea
    MacroLibrary macroLibrary;   // the PC-side macro library and its file
    FireMacros fireMacros;       // fire names, records and lengths, split from copies.fireArea
    FireScripts fireScripts;     // the fire macro script file's codes

    KeyCodeSettings keyCodeSettings; // parameters of key function codes (fire keys, AIM step, combo masks, ...)
    PatchFileState patchFile;        // the patch file loaded on the update page for programming later

    int setNumber = 1;                 // selects language table, layout section and skin together
    MemoryType configuredMemoryType = MemoryType::None; // from the default image's marker byte
    MemoryType mouseMemoryType = MemoryType::None;      // set by a passed device-information check
    QString ledType;                   // "RGB", "Sync", "NT" or empty
    int packageEntry = -1;             // LED package selector entry: 0, 1, or -1 for none

    bool writeSuppressed = false;      // filling the editor: change handlers send nothing
    bool programmaticChange = false;   // the program itself is changing boxes and selectors
    bool noDevice = true;              // the no-device page is shown
    bool statusRefresh = false;        // a status refresh is reading the mouse
};

} // namespace vkm
