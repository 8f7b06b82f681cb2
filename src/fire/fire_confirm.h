#pragma once

#include "fire/fire_macros.h"
#include "image/image_copies.h"
#include "image/write_result.h"

#include <cstdint>

namespace vkm {

struct ImageState;
struct KeyNameSources;
class MemoryCommands;

// The profile that fire macro codes are bound in (Game Mode, profile 2 as 0..2).
inline constexpr int GameModeProfile = 1;

// The combo mask a new fire macro code takes: the fourth byte of the last button of profiles 1, 2, 3 (in that
// order) named as a fire macro ("Fire Macro1".."Fire Macro10" of the loaded script file, or a gun preset), or
// 0 when no button is. A class 0B code without such a name (the "fire macros off" code among them) is none.
std::uint8_t rememberedFireComboMask(const ImageState& state, const KeyNameSources& names);

// What the fire page's confirm binds: preset 0..6 with the left-button option, for button 0..11 of the
// profile shown (0..2), with the layout's Gun6_Num and Gun7_Num.
struct FirePresetBinding {
    int preset = 0;
    bool leftButton = false;
    int profile = GameModeProfile;
    int button = 0;
    int gun6Num = 2;
    int gun7Num = 3;
};

struct FireConfirmOutcome {
    WriteResult result;
    QString code;        // the code built for the preset
    bool stored = false; // the code went into the button (Game Mode only)
};

// The confirm: builds the preset's code with the remembered combo mask and, in Game Mode, stores it for the
// button; joins the fire tables into the area copy. Unless writes are suppressed, it then sends the ten
// record colours (live 57..86), the User section with a fresh checksum (live 164), for an I2C mouse the
// profiles with the identity block and the fire-macro area to the stored image, and finally the profile
// reload (live byte 164 = 0x0F, then User byte 0).
FireConfirmOutcome confirmFirePreset(ImageState& state, const KeyNameSources& names, FireMacros& fire,
                                     MemoryCommands& memory, const FirePresetBinding& binding);

} // namespace vkm
