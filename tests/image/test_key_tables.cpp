/*
 * Checks the two key tables. UsageToKeyName names a keyboard usage byte, while captureKey and
 * KeyIndexToUsage give a captured virtual-key code's name and usage. Spot checks cover the ends of
 * each run of names. Loops over all 256 values pin down exactly which usages are unnamed, and
 * check that the tables agree in both directions.
 */
#include "image/key_tables.h"

#include <gtest/gtest.h>

#include <set>

namespace vkm {
namespace {

struct UsageCase {
    int usage;
    const char* name;
};

TEST(UsageToKeyName, NamesTheFirstAndLastKeyOfEveryRunAndTheSingleKeys)
{
    // Both 0xE3 and 0xE7 are named Win, so the left and right Windows usages share one name.
    const UsageCase cases[] = {
        {0x04, "A"},
        {0x1D, "Z"},
        {0x1E, "1"},
        {0x26, "9"},
        {0x27, "0"},
        {0x2C, "Space bar"},
        {0x2F, "OEM_4"},
        {0x30, "OEM_6"},
        {0x31, "OEM_5"},
        {0x33, "OEM_1"},
        {0x38, "OEM_2"},
        {0x39, "Caps Lock"},
        {0x3A, "F1"},
        {0x45, "F12"},
        {0x4F, "Right Arrow"},
        {0x52, "Up Arrow"},
        {0x54, "Divide (numeric pad)"},
        {0x58, "Separator (numeric pad)"},
        {0x59, "1 (numeric pad)"},
        {0x61, "9 (numeric pad)"},
        {0x62, "0 (numeric pad)"},
        {0x63, "Decimal (numeric pad)"},
        {0x65, "Applications"},
        {0x68, "F13"},
        {0x73, "F24"},
        {0x75, "Help"},
        {0x77, "Select"},
        {0x9C, "Clear"},
        {0xC0, "Media_Next_Track"},
        {0xCE, "Browser_Favorites"},
        {0xD1, "Launch_Media_Select"},
        {0xE0, "Left Ctrl"},
        {0xE3, "Win"},
        {0xE6, "Right Alt"},
        {0xE7, "Win"},
    };
    for (const UsageCase& c : cases)
        EXPECT_EQ(UsageToKeyName(static_cast<std::uint8_t>(c.usage)), QString::fromUtf8(c.name))
            << "usage 0x" << std::hex << c.usage;
}

// Every usage outside these runs has the empty name, and every usage inside them has a name.
bool isUnnamedUsage(int u)
{
    // Lists the gaps between the named runs; the exhaustive test below compares it with the table,
    // so a name added to or removed from the table must be mirrored here.
    return u <= 0x03 || u == 0x32 || u == 0x64 || u == 0x66 || u == 0x67 || u == 0x74 || u == 0x76 ||
           (u >= 0x78 && u <= 0x9B) || (u >= 0x9D && u <= 0xBF) || u == 0xCF || u == 0xD0 || (u >= 0xD2 && u <= 0xDF) ||
           u >= 0xE8;
}

TEST(UsageToKeyName, GivesEmptyNamesExactlyToTheUnlistedUsages)
{
    for (int u = 0; u <= 0xFF; ++u)
        EXPECT_EQ(UsageToKeyName(static_cast<std::uint8_t>(u)).isEmpty(), isUnnamedUsage(u))
            << "usage 0x" << std::hex << u;
}

// One expected captureKey result: the name it gives and the usage KeyIndexToUsage returns, with 0
// meaning no usage.
struct CaptureCase {
    int virtualKey;
    const char* name;
    int usage;
};

TEST(CaptureKeyTable, NamesVirtualKeysAndGivesTheirUsages)
{
    // The generic Shift, Ctrl and Alt keys map to the left-hand usages 0xE1, 0xE0 and 0xE2.
    const CaptureCase cases[] = {
        {0x41, "A", 0x04},
        {0x5A, "Z", 0x1D},
        {0x31, "1", 0x1E},
        {0x39, "9", 0x26},
        {0x30, "0", 0x27},
        {0x70, "F1", 0x3A},
        {0x7B, "F12", 0x45},
        {0x7C, "F13", 0x68},
        {0x87, "F24", 0x73},
        {0x61, "1 (numeric pad)", 0x59},
        {0x69, "9 (numeric pad)", 0x61},
        {0x60, "0 (numeric pad)", 0x62},
        {0x6A, "Multiply (numeric pad)", 0x55},
        {0x6C, "Separator (numeric pad)", 0x58},
        {0x6F, "Divide (numeric pad)", 0x54},
        {0x0C, "Clear", 0x9C},
        {0x10, "Shift", 0xE1},
        {0x11, "Ctrl", 0xE0},
        {0x12, "Alt", 0xE2},
        {0x21, "Page Up", 0x4B},
        {0x28, "Down Arrow", 0x51},
        {0x29, "Select", 0x77},
        {0x2F, "Help", 0x75},
        {0x5B, "Left Windows", 0xE3},
        {0x5C, "Right Windows", 0xE7},
        {0xA1, "Right Shift", 0xE5},
        {0xA5, "Right Alt", 0xE6},
        {0xBA, "OEM_1", 0x33},
        {0xC0, "OEM_3", 0x35},
        {0xDE, "OEM_7", 0x34},
        {0xA6, "Browser_Back", 0xCA},
        {0xB0, "Media_Next_Track", 0xC0},
        {0xB5, "Launch_Media_Select", 0xD1},
        // Keys that have a name but no usage.
        {0xDF, "OEM_8", 0x00},
        {0xB6, "Launch_App1", 0x00},
        {0xB7, "Launch_App2", 0x00},
        {0xFF, "255", 0x00},
        // Unlisted and out-of-range codes.
        {0x00, "None", 0x00},
        {0x88, "None", 0x00},
        {-1, "None", 0x00},
        {0x100, "None", 0x00},
    };
    for (const CaptureCase& c : cases) {
        EXPECT_EQ(captureKey(c.virtualKey).name, QString::fromUtf8(c.name)) << "key 0x" << std::hex << c.virtualKey;
        EXPECT_EQ(KeyIndexToUsage(c.virtualKey), c.usage) << "key 0x" << std::hex << c.virtualKey;
    }
    // IgnoredVirtualKey is expected to carry the name 255, the same as code 0xFF.
    EXPECT_EQ(captureKey(IgnoredVirtualKey).name, QStringLiteral("255"));
}

// A captured key's usage is named like the key itself, except the generic modifiers and the Windows keys.
TEST(CaptureKeyTable, AgreesWithTheUsageNamesInBothDirections)
{
    // These captured names differ from their usage names: Shift, Ctrl and Alt take left-hand
    // usages, and both Windows keys take usages named Win.
    const std::set<QString> namedDifferently = {"Shift", "Ctrl", "Alt", "Left Windows", "Right Windows"};
    std::set<int> reachedUsages;
    for (int vk = 0; vk <= 0xFF; ++vk) {
        const CaptureKey& key = captureKey(vk);
        // Keys without a usage have nothing to compare, and usage 0 is itself unnamed.
        if (key.usage == 0)
            continue;
        reachedUsages.insert(key.usage);
        if (!namedDifferently.count(key.name)) {
            EXPECT_EQ(UsageToKeyName(key.usage), key.name) << "key 0x" << std::hex << vk;
        }
    }
    // Reverse direction: each usage that has a name must be produced by at least one virtual key.
    for (int u = 0; u <= 0xFF; ++u) {
        if (!isUnnamedUsage(u)) {
            EXPECT_TRUE(reachedUsages.count(u)) << "no key captures usage 0x" << std::hex << u;
        }
    }
}

} // namespace
} // namespace vkm
