/*
 * Checks how key codes of eight hex digits are named by keyCodeName and keyCodeDisplayText, in the
 * language of the state's set. The cases cover the order of the naming rules and keyboard codes
 * built from modifiers and usages. They also cover fire macro presets, names from a loaded script
 * list, and onboard macro names looked up by address on I2C mice only. keyCodeName also writes
 * into the state it is given, unless programmaticChange is set. A matching fire key code sets that
 * key's continue flag, and a profile switch code sets that profile's colour item. Codes of the
 * wrong length or with a character that is not a hex digit give an empty name.
 */
#include "image/image_state.h"
#include "image/key_codes.h"

#include <gtest/gtest.h>

namespace vkm {
namespace {

struct NameCase {
    const char* code;
    const char* name;
};

// Language set 2, default fire keys (2 x 60 ms, 4 x 120 ms, 8 x 200 ms).
ImageState englishState()
{
    ImageState state;
    state.setNumber = 2;
    return state;
}

TEST(keyCodeName, AppliesTheRulesInTheirOrder)
{
    // Some codes must match exactly, as 01010001 and 0300CD01 show. Others ignore the later
    // digits, so 05FFFFFF is still AIM and 07000012 still KB Switch Loop.
    const NameCase cases[] = {
        {"00000000", "Key Off"},
        {"01010000", "Left Key"},
        {"01010001", ""}, // only the exact code is the left button
        {"01020000", "Right Key"},
        {"01040008", "Middle Key"}, // the combo mask does not matter
        {"01080002", "Backward"},
        {"01100080", "Forward"},
        {"01200000", ""},
        {"05000000", "AIM Key"},
        {"05FFFFFF", "AIM Key"},
        {"0E000000", "LED Mode"},
        {"08000000", "LED Switch"},
        {"08010000", "Button Effect Switch"},
        {"08020000", ""},
        {"0C000000", "Report Rate"},
        {"1006A0FF", "Fire Macro Key"},
        {"1070A0FF", "Fire Macro Key"},
        {"09000000", "DPI Loop"},
        {"09010008", "DPI Up"},
        {"09020000", "DPI Down"},
        {"09030000", ""},
        {"04010000", "Power Down"},
        {"04030000", "Wake Up"},
        {"0300CD00", "Play/Pause"},
        {"0300CD01", ""},
        {"03022600", "Stop"},
        {"03018A00", "E-Mail"},
        {"02080700", "Desktop"}, // not Win+D: the exact code comes first
        {"0A000000", "Adjust XY Fn"},
        {"0A010000", "Adjust XY Switch"},
        {"0B8F0000", "Fire Macro Off"},
        {"07000000", "KB Switch Loop"},
        {"07000012", "KB Switch Loop"},
        {"07800000", "Office Mode"},
        {"07D1F020", "Game Mode"}, // 0xD1 AND 0x87 = 0x81
        {"07820000", "Third Mode"},
        {"07830000", ""},
        {"07030000", ""},
        {"0D000000", ""},
        {"0612003C", ""}, // repeat 3: no fire key matches
        // Not a code.
        {"", ""},
        {"0101000", ""},
        {"0101000G", ""},
        {"+1010000", ""},
        {"010100000", ""},
    };
    ImageState state = englishState();
    for (const NameCase& c : cases)
        EXPECT_EQ(keyCodeName(c.code, state, {}), c.name) << c.code;
}

TEST(keyCodeDisplayText, NamesKeyboardCodesFromModifiersAndUsages)
{
    const NameCase cases[] = {
        {"02000000", "User-defined"},
        {"02030400", "Ctrl+Shift+A"},
        {"020F0405", "Ctrl+Shift+Alt+Win+A+B"},
        {"02013200", "Ctrl+"}, // an unnamed usage still adds its separator
        {"02000432", "A+"},
        {"02003204", "A"}, // an unnamed first key leaves the text empty, so no separator before the second
        {"02003200", "User-defined"},
        {"0200E3E7", "Win+Win"},
        {"02082C00", "Win+Space bar"},
    };
    ImageState state = englishState();
    // Both functions must agree on keyboard codes.
    for (const NameCase& c : cases) {
        EXPECT_EQ(keyCodeDisplayText(c.code, state, {}), c.name) << c.code;
        EXPECT_EQ(keyCodeName(c.code, state, {}), c.name) << c.code;
    }
}

TEST(keyCodeDisplayText, NamesFireMacroCodesByGunPreset)
{
    const NameCase cases[] = {
        {"0B000100", "AKM Fire"},
        {"0B100108", "AKM Fire"},
        {"0B010100", "M16A4 Fire"},
        {"0B120100", "M416 Fire"},
        {"0B030100", "UMP9 Fire"},
        {"0B140100", "SCAR-L Fire"},
        {"0B050100", "5.56mm Fire"},
        {"0B150200", "5.56mm Fire"},
        {"0B050300", ""},
        {"0B060100", ""},
        {"0B070100", "7.62mm Fire"},
        {"0B170300", "7.62mm Fire"},
        {"0B070400", ""},
        {"0B000200", ""},
        {"0B200100", ""},
        {"0B800100", ""},
        {"0B080100", ""},
    };
    ImageState state = englishState();
    for (const NameCase& c : cases)
        EXPECT_EQ(keyCodeName(c.code, state, {}), c.name) << c.code;

    // The same preset code is named differently per set, so the lookup follows setNumber.
    state.setNumber = 3;
    EXPECT_EQ(keyCodeName("0B000100", state, {}), "FireMacro_1");
    state.setNumber = 1;
    EXPECT_EQ(keyCodeName("0B070300", state, {}), QString::fromUtf8("7.62枪械多倍镜"));
}

TEST(keyCodeDisplayText, NamesFireMacroCodesByTheLastMatchingScriptWhenAScriptFileIsLoaded)
{
    // Entries 1 and 3 both match 0B000100, and entry 10, with FF as its last byte, still matches
    // 0B140100. The empty, bad and 00000000 entries match none of the codes tried.
    const std::array<QString, 10> scripts = {"0B000100", "0B000200", "0B000108", "00000000", "",
                                             "bad",      "00000000", "00000000", "00000000", "0B1401FF"};
    // The second field set to true marks a script file as loaded. Fire macro codes are then named
    // Fire Macro plus the script's number instead of by preset.
    const KeyNameSources loaded{{}, true, scripts};
    const NameCase cases[] = {
        {"0B000100", "Fire Macro3"}, // scripts 1 and 3 match; the last wins
        {"0B000200", "Fire Macro2"},
        {"0B140100", "Fire Macro10"},
        {"0B040100", ""}, // a preset code no script matches has no name
        {"0B8F0000", "Fire Macro Off"},
    };
    ImageState state = englishState();
    for (const NameCase& c : cases)
        EXPECT_EQ(keyCodeName(c.code, state, loaded), c.name) << c.code;
}

TEST(keyCodeDisplayText, NamesOnboardMacrosByStreamAddressOnlyOnI2CMice)
{
    // Address 0x0200 appears twice to show which entry wins. The middle four digits of a 10 code
    // are compared with the address, so 10025000 finds 0x0250.
    const OnboardMacroName macros[] = {{0x0200, "Alpha"}, {0x0250, "Beta"}, {0x0200, "Gamma"}, {0x06A0, "Delta"}};
    const KeyNameSources sources{macros, false, {}};
    ImageState state = englishState();
    state.mouseMemoryType = MemoryType::I2C;
    const NameCase cases[] = {
        {"10020000", "Gamma"}, // the last entry with the address wins
        {"10025000", "Beta"},  {"10030000", ""},
        {"1006A000", "Delta"}, {"1006A0FF", "Fire Macro Key"}, // the fire macro key comes first
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(keyCodeName(c.code, state, sources), c.name) << c.code;

    // With no memory type or with Flash, addresses are not looked up at all, even one that is in
    // the list.
    for (MemoryType type : {MemoryType::None, MemoryType::Flash}) {
        state.mouseMemoryType = type;
        EXPECT_EQ(keyCodeName("10025000", state, sources), "");
    }
}

TEST(keyCodeName, FireKeyCodesSetTheContinueFlagOfTheFirstMatchingFireKey)
{
    ImageState state = englishState();
    // Keys 1 and 2 are equal, so only the first match is written. Key 3 starts ticked so that a
    // code naming it can be seen to untick it.
    state.keyCodeSettings.fireKeys = {{{2, 60, false}, {2, 60, false}, {8, 200, true}}};

    EXPECT_EQ(keyCodeName("0691003C", state, {}), "Fire Key1"); // fire keys 1 and 2 are equal
    EXPECT_TRUE(state.keyCodeSettings.fireKeys[0].continueTicked);
    EXPECT_FALSE(state.keyCodeSettings.fireKeys[1].continueTicked);

    EXPECT_EQ(keyCodeName("061700C8", state, {}), "Fire Key3");
    EXPECT_FALSE(state.keyCodeSettings.fireKeys[2].continueTicked);

    // With the guard set, the code is still named but no flag is written, so key 1 keeps the tick
    // from 0691003C.
    state.programmaticChange = true;
    EXPECT_EQ(keyCodeName("0611003C", state, {}), "Fire Key1");
    EXPECT_TRUE(state.keyCodeSettings.fireKeys[0].continueTicked) << "unchanged while the guard is set";

    state.programmaticChange = false;
    EXPECT_EQ(keyCodeName("0697003C", state, {}), ""); // repeat 8, delay 60: no match, nothing changes
    EXPECT_TRUE(state.keyCodeSettings.fireKeys[0].continueTicked);
    EXPECT_FALSE(state.keyCodeSettings.fireKeys[2].continueTicked);
}

struct ColourCase {
    const char* code;
    std::array<int, 3> items; // colour items after naming, starting from {5, 5, 5}
};

TEST(keyCodeName, ProfileSwitchCodesSetTheProfileColourItem)
{
    // Each code starts from 5 in every slot, which shows the slot it writes. 07800000 puts 0 in
    // profile 1 and 07819020 puts 9 in profile 2, while 0783 and 0700 name no profile and leave
    // every slot alone.
    const ColourCase cases[] = {
        {"07800000", {0, 5, 5}}, {"07819020", {5, 9, 5}}, {"07D1F020", {5, AssignedColourItem, 5}},
        {"0782A000", {5, 5, 5}}, // nibble 0xA leaves the item unchanged
        {"07830000", {5, 5, 5}}, {"07000000", {5, 5, 5}},
    };
    for (const ColourCase& c : cases) {
        ImageState state = englishState();
        state.keyCodeSettings.profileColourItems = {5, 5, 5};
        keyCodeName(c.code, state, {});
        EXPECT_EQ(state.keyCodeSettings.profileColourItems, c.items) << c.code;

        // The same codes run again with the guard on, and no slot may change.
        state.keyCodeSettings.profileColourItems = {5, 5, 5};
        state.programmaticChange = true;
        keyCodeName(c.code, state, {});
        EXPECT_EQ(state.keyCodeSettings.profileColourItems, (std::array<int, 3>{5, 5, 5})) << c.code << " guarded";
    }
}

TEST(keyCodeName, NamesInTheLanguageOfTheCurrentSet)
{
    ImageState state;
    const char* codes[] = {"0300E900", "02000000", "07810000"};
    const char* expected[3][3] = {{"音量+", "自定义组合键", "游戏模式"},
                                  {"Volume +", "User-defined", "Game Mode"},
                                  {"Volume Up", "User-defined", "Game Mode"}};
    // Sets 2 and 3 name 0300E900 differently, so each set needs its own table.
    for (int set = 1; set <= 3; ++set) {
        state.setNumber = set;
        for (std::size_t i = 0; i < std::size(codes); ++i)
            EXPECT_EQ(keyCodeName(codes[i], state, {}), QString::fromUtf8(expected[set - 1][i]))
                << "set " << set << " " << codes[i];
    }
}

} // namespace
} // namespace vkm
