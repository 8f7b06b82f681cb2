/*
 * Checks how menu tags become key codes of eight hex digits, taking their values from an
 * ImageState. Fixed tags must give a fixed code whose name, in every language set, is the row's
 * language text. Other tags build their code from the current settings: fire keys, the AIM step,
 * combo masks, the mouse memory type and, for profile keys, the profile switch settings and
 * colours. Each case starts from a default state that its setUp function changes before the tag is
 * looked up. Tags that no rule handles give an empty code.
 */
#include "base/language_table.h"
#include "image/image_state.h"
#include "image/key_codes.h"

#include <gtest/gtest.h>

#include <functional>

namespace vkm {
namespace {

// Menu entries with fixed codes, and the language key naming each code.
struct FixedRow {
    int tag;
    const char* code;
    const char* nameKey;
};

const FixedRow FixedRows[] = {
    {1007, "00000000", "Str277"}, {900, "01010000", "Str210"},  {901, "01020000", "Str211"},
    {1100, "0300CD00", "Str270"}, {1101, "0300B700", "Str271"}, {1102, "0300B600", "Str272"},
    {1103, "0300B500", "Str273"}, {1104, "0300E900", "Str274"}, {1105, "0300EA00", "Str275"},
    {1106, "0300E200", "Str276"}, {1200, "03022300", "Str280"}, {1201, "03022100", "Str281"},
    {1202, "03022400", "Str282"}, {1203, "03022500", "Str283"}, {1204, "03022600", "Str284"},
    {1205, "03022700", "Str285"}, {1206, "03022A00", "Str286"}, {1300, "03019400", "Str290"},
    {1301, "03019200", "Str291"}, {1302, "03018A00", "Str292"}, {1303, "02080700", "Str293"},
    {2200, "04010000", "Str241"}, {2201, "04020000", "Str242"}, {2202, "04030000", "Str243"},
    {2303, "07000000", "Str254"}, {1002, "08000000", "Str262"}, {1003, "08010000", "Str263"},
    {2400, "0A000000", "Str268"}, {2401, "0A010000", "Str269"}, {1006, "0B8F0000", "Str266"},
    {1004, "0C000000", "Str264"}, {1001, "0E000000", "Str261"},
};

TEST(keyCodeOfMenuTag, FixedEntriesGiveTheirCodesAndTheCodesTheirNamesInEverySet)
{
    ImageState state;
    for (int set = 1; set <= LanguageSetCount; ++set) {
        state.setNumber = set;
        for (const FixedRow& row : FixedRows) {
            // One state is reused across sets and only setNumber changes, so fixed codes must not
            // depend on the set.
            const QString code = keyCodeOfMenuTag(row.tag, state);
            EXPECT_EQ(code, row.code) << "tag " << row.tag;
            // The check runs from code back to name, so the code alone must be enough to find the
            // row's text.
            EXPECT_EQ(keyCodeName(code, state, {}), languageTable(set).text(row.nameKey))
                << "set " << set << " code " << row.code;
        }
    }
}

struct MenuCase {
    const char* name;
    int tag;
    std::function<void(ImageState&)> setUp;
    const char* code;
};

void none(ImageState&) {}

TEST(keyCodeOfMenuTag, BuildsCodesFromTheCurrentSettings)
{
    // A mask lands in the last byte only for its own button: the DpiDown mask leaves middle at
    // 01040000. Tag 1005 gives a code only for an I2C mouse, and the default state gives none.
    // Tags 2103 and 2304 sit just past the fire keys 2100 to 2102 and the profile keys 2300 to
    // 2302.
    const MenuCase cases[] = {
        {"tag 0 turns the key off", 0, none, "00000000"},
        {"fire key 1 with continue", 2100,
         [](ImageState& s) {
             // In the fire key codes the last four digits are the delay: 0x003C = 60, 0x0078 =
             // 120, 0x0FFE = 4094. The byte after 06 changes with the repeat count and the
             // continue flag.
             s.keyCodeSettings.fireKeys[0] = {2, 60, true};
         },
         "0691003C"},
        {"fire key 2 without continue", 2101,
         [](ImageState& s) {
             s.keyCodeSettings.fireKeys[1] = {4, 120, false};
         },
         "06130078"},
        {"fire key 3 at its limits", 2102,
         [](ImageState& s) {
             s.keyCodeSettings.fireKeys[2] = {15, 4094, true};
         },
         "069E0FFE"},
        {"AIM step 1", 1000, none, "05000000"},
        {"AIM step 12", 1000, [](ImageState& s) { s.keyCodeSettings.aimDpiStep = 12; }, "050B0000"},
        {"middle with its mask", 902,
         [](ImageState& s) { s.keyCodeSettings.comboMask(ComboMaskButton::Middle) = 0x08; }, "01040008"},
        {"backward with its mask", 903,
         [](ImageState& s) { s.keyCodeSettings.comboMask(ComboMaskButton::Backward) = 0x02; }, "01080002"},
        {"forward with its mask", 904,
         [](ImageState& s) { s.keyCodeSettings.comboMask(ComboMaskButton::Forward) = 0x80; }, "01100080"},
        {"DPI loop with its mask", 2000,
         [](ImageState& s) { s.keyCodeSettings.comboMask(ComboMaskButton::DpiLoop) = 0x01; }, "09000001"},
        {"DPI up with its mask", 2001,
         [](ImageState& s) { s.keyCodeSettings.comboMask(ComboMaskButton::DpiUp) = 0x20; }, "09010020"},
        {"DPI down with its mask", 2002,
         [](ImageState& s) { s.keyCodeSettings.comboMask(ComboMaskButton::DpiDown) = 0x40; }, "09020040"},
        {"a mask belongs to its own button only", 902,
         [](ImageState& s) { s.keyCodeSettings.comboMask(ComboMaskButton::DpiDown) = 0x40; }, "01040000"},
        {"fire macro key on an I2C mouse", 1005, [](ImageState& s) { s.mouseMemoryType = MemoryType::I2C; },
         "1006A0FF"},
        {"no fire macro key on a Flash mouse", 1005, [](ImageState& s) { s.mouseMemoryType = MemoryType::Flash; }, ""},
        {"no fire macro key without a mouse", 1005, none, ""},
        {"unknown tag", 999, none, ""},
        {"tag after the fire keys", 2103, none, ""},
        {"tag after the profile keys", 2304, none, ""},
    };
    for (const MenuCase& c : cases) {
        // A fresh state for each case, so one case's settings cannot leak into the next.
        ImageState state;
        c.setUp(state);
        EXPECT_EQ(keyCodeOfMenuTag(c.tag, state), c.code) << c.name;
    }
}

// Profile Setting values: return to zero and change colour on, offset 0x20; colours: profile 1 colour 1,
// profile 2 colour 10, profile 3 the assigned colour.
void comboSlotProfileSettings(ImageState& s)
{
    // The fields run in this order: return to zero, adjust XY, change colour, offset. The last
    // case shows adjust XY as the middle flag.
    s.keyCodeSettings.profileSwitch = {true, false, true, 0x20};
    s.keyCodeSettings.profileColourItems = {0, 9, AssignedColourItem};
    s.ledType = "RGB";
}

TEST(keyCodeOfMenuTag, ProfileKeysCarryTheProfileSettingsOnlyForComboSlots)
{
    // Outside a combo slot, only 0x80 plus the profile index follows 07. Inside one, the flags,
    // the colour digit and offset 0x20 are added as well.
    const MenuCase cases[] = {
        {"outside a combo slot, profile 1", 2300, comboSlotProfileSettings, "07800000"},
        {"outside a combo slot, profile 3", 2302, comboSlotProfileSettings, "07820000"},
        {"combo slot, profile 1", 2300,
         [](ImageState& s) { comboSlotProfileSettings(s), s.keyCodeSettings.editingComboSlot = true; }, "07D00020"},
        {"combo slot, profile 2", 2301,
         [](ImageState& s) { comboSlotProfileSettings(s), s.keyCodeSettings.editingComboSlot = true; }, "07D19020"},
        {"combo slot, profile 3 assigned colour", 2302,
         [](ImageState& s) { comboSlotProfileSettings(s), s.keyCodeSettings.editingComboSlot = true; }, "07D2F020"},
        {"sync LEDs use the assigned colour", 2301,
         [](ImageState& s) {
             comboSlotProfileSettings(s);
             s.keyCodeSettings.editingComboSlot = true;
             // Only the LED type differs from the combo slot, profile 2 case, and it turns the
             // colour digit from 9 to F.
             s.ledType = "Sync";
         },
         "07D1F020"},
        {"adjust XY and another offset", 2301,
         [](ImageState& s) {
             comboSlotProfileSettings(s);
             s.keyCodeSettings.editingComboSlot = true;
             // Inverting the flags and changing the offset turns the second byte from D1 to A1 and
             // the last from 20 to 7F, while the colour digit 9 stays.
             s.keyCodeSettings.profileSwitch = {false, true, false, 0x7F};
         },
         "07A1907F"},
    };
    for (const MenuCase& c : cases) {
        ImageState state;
        c.setUp(state);
        EXPECT_EQ(keyCodeOfMenuTag(c.tag, state), c.code) << c.name;
    }
}

} // namespace
} // namespace vkm
