/*
 * Binds a fire preset's code to a button and sends the related settings to the mouse.
 * rememberedFireComboMask scans the profile buttons for a combo mask to reuse. confirmFirePreset
 * builds the code with that mask, stores it in Game Mode and joins the fire tables. Then, unless
 * writes are suppressed, it sends in order: the record colours, the User section, the stored
 * profiles and fire area (I2C only), and the profile-reload pair. Each send is attempted even when
 * an earlier one has failed.
 */
#include "fire/fire_confirm.h"

#include "device/memory_commands.h"
#include "fire/fire_area.h"
#include "fire/gun_presets.h"
#include "image/button_codes.h"
#include "image/image_state.h"
#include "image/key_code_classes.h"
#include "image/key_codes.h"
#include "image/profile_commit.h"
#include "image/section_checksum.h"

namespace vkm {

namespace {

constexpr int RecordColourCount = 10;
constexpr std::uint8_t FireProfileReloadValue = 0x0F;
constexpr auto UserOffset = static_cast<std::uint8_t>(image::User.offset);

bool sendRecordColours(const VendorSection& vendor, MemoryCommands& memory)
{
    bool sent = true;
    for (int r = 0; r < RecordColourCount; ++r) {
        // Record r's colour sits at 57 + 3r, so record 9 takes Vendor bytes 84..86.
        const std::size_t at = RecordColourOffset + 3 * std::size_t(r);
        sent =
            memory.writeLiveBytes(static_cast<std::uint8_t>(at), vendor[at], vendor[at + 1], vendor[at + 2], 3) && sent;
    }
    return sent;
}

} // namespace

std::uint8_t rememberedFireComboMask(const ImageState& state, const KeyNameSources& names)
{
    std::uint8_t mask = 0;
    for (const ProfileSection& section : state.copies.profiles)
        for (std::size_t button = 0; button < image::ButtonsPerProfile; ++button) {
            // Each button takes four bytes from the start of the section. A later match overwrites
            // the mask, so the last match in profile and button order wins.
            const std::size_t at = 4 * button;
            const KeyCodeBytes code{section[at], section[at + 1], section[at + 2], section[at + 3]};
            if (code[0] == keyClass::FireMacro && !keyCodeDisplayText(keyCodeText(code), state, names).isEmpty())
                mask = code[3];
        }
    return mask;
}

FireConfirmOutcome confirmFirePreset(ImageState& state, const KeyNameSources& names, FireMacros& fire,
                                     MemoryCommands& memory, const FirePresetBinding& binding)
{
    FireConfirmOutcome outcome;
    outcome.code = gunPresetCode(binding.preset, binding.leftButton, binding.gun6Num, binding.gun7Num,
                                 rememberedFireComboMask(state, names));
    // The code is built for any profile but stored only in Game Mode.
    outcome.stored = binding.profile == GameModeProfile;
    if (outcome.stored)
        setButtonCode(state, binding.profile, binding.button, outcome.code);
    // The join comes before the suppression check, so the area copy is current even when nothing
    // is sent.
    joinFireArea(fire, state.copies.fireArea);
    if (state.writeSuppressed)
        return outcome;

    const FailureWatch watch(memory.link());
    bool sent = sendRecordColours(state.copies.vendor, memory);
    // The checksum is recomputed before the User block is sent live.
    writeSectionChecksum(state.copies.user);
    sent = memory.writeLiveBlock(UserOffset, state.copies.user) && sent;
    if (state.mouseMemoryType == MemoryType::I2C) {
        sent = storeProfiles(state.copies, memory, IdentityBlockWrite::With) && sent;
        sent = memory.writeStored(image::FireArea.offset, state.copies.fireArea) && sent;
    }
    // These two single-byte writes follow all the other sends. The second puts User byte 0 back
    // into the live byte that the first set to 0x0F.
    sent = memory.writeLiveBytes(UserOffset, FireProfileReloadValue, 0, 0, 1) && sent;
    sent = memory.writeLiveBytes(UserOffset, state.copies.user[0], 0, 0, 1) && sent;
    // The result is failed when any send returned false or the watch saw a link failure.
    outcome.result = sentResult(sent && !watch.failed());
    return outcome;
}

} // namespace vkm
