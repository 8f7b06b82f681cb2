/*
 * Tests how gun presets turn into eight-hex-digit codes, how signed fire offsets are read from the
 * user section, and how the fire macro file is loaded, named and saved. Each expected code is
 * written out in full, so a change to any field's position or width fails here.
 */
#include "fire/fire_script_file.h"
#include "fire/gun_presets.h"
#include "support/result_check.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace vkm::test {
namespace {

// Each case gives the preset, the left flag, the two gun counts and the code expected with a zero
// last argument. Preset 6 writes 07 in the second byte, matching its firstRecord of 7. The left
// flag turns 0B05 into 0B15. For preset 5 the third byte follows gun6: 1 and -1 give 01, 5 gives
// 02. For preset 6 it follows gun7: 0 gives 01, 2 gives 02, 9 gives 03.
TEST(GunPresets, CodesFollowTheLayoutCounts)
{
    struct Case {
        int preset;
        bool left;
        int gun6;
        int gun7;
        const char* code;
    };
    const Case cases[] = {
        {0, false, 2, 3, "0B000100"}, {0, true, 2, 3, "0B100100"}, {4, true, 2, 3, "0B140100"},
        {5, false, 1, 3, "0B050100"}, {5, true, 5, 3, "0B150200"}, {5, false, -1, 3, "0B050100"},
        {6, false, 2, 0, "0B070100"}, {6, true, 2, 2, "0B170200"}, {6, false, 2, 9, "0B070300"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gunPresetCode(c.preset, c.left, c.gun6, c.gun7, 0), c.code) << c.preset;
    // The last argument lands in the last byte: 0x08 turns 0B000100 into 0B000108.
    EXPECT_EQ(gunPresetCode(0, false, 2, 3, 0x08), "0B000108");
    EXPECT_EQ(gunPreset(5).columns, 2);
    EXPECT_EQ(gunPreset(6).firstRecord, 7);
    EXPECT_STREQ(gunPreset(6).nameKey, "Str606");
}

TEST(FireOffsets, SignedBytesOfTheUserSection)
{
    // The section starts zeroed, so only the two bytes set below can make the results non-zero.
    // 0xFE must come back as -2, so the byte is read as signed.
    Bytes<image::User.length> user{};
    user[7] = 0xFE;
    user[26] = 0x05;
    EXPECT_EQ(fireOffsetX(user, 0), -2);
    EXPECT_EQ(fireOffsetY(user, 9), 5);
}

TEST(FireScriptFile, LoadListsNonZeroEntries)
{
    TempDir dir;
    QByteArray bytes;
    // Ten four-byte entries, with entries 2 and 5 all zero. The names skip those entries but keep
    // the 1-based entry number, so Fire Macro2 and Fire Macro5 are missing.
    for (int k = 1; k <= 10; ++k)
        bytes.append(k == 2 || k == 5 ? QByteArray(4, '\0') : QByteArray::fromHex("0B100100"));
    FireScripts scripts;
    ASSERT_TRUE(succeeded(loadFireScriptFile(scripts, dir.write("Fire Macro.bin", bytes))));
    EXPECT_TRUE(scripts.fileLoaded);
    EXPECT_EQ(scripts.codes[0], "0B100100");
    EXPECT_EQ(fireScriptNames(scripts), (QStringList{"Fire Macro1", "Fire Macro3", "Fire Macro4", "Fire Macro6",
                                                     "Fire Macro7", "Fire Macro8", "Fire Macro9", "Fire Macro10"}));

    // Saving writes back the same 40 bytes that were loaded.
    ASSERT_TRUE(succeeded(saveFireScriptFile(scripts, dir.path("copy.bin"))));
    EXPECT_EQ(dir.read("copy.bin"), bytes);

    // A three-byte file still loads: the missing fourth byte reads as 00, and the later entries
    // count as unused.
    ASSERT_TRUE(succeeded(loadFireScriptFile(scripts, dir.write("short.bin", QByteArray::fromHex("0B0001")))));
    EXPECT_EQ(scripts.codes[0], "0B000100");
    EXPECT_EQ(fireScriptNames(scripts), QStringList{"Fire Macro1"});

    // A missing file is not an error, but it leaves fileLoaded false and lists no names.
    ASSERT_TRUE(succeeded(loadFireScriptFile(scripts, dir.path("missing.bin"))));
    EXPECT_FALSE(scripts.fileLoaded);
    EXPECT_TRUE(fireScriptNames(scripts).isEmpty());
}

TEST(FireScriptFile, ScriptCodesFromTheGunKeyControls)
{
    // When the first field is true, the second byte starts with 8 and the last two bytes are 00,
    // whatever the other fields hold.
    EXPECT_EQ(buildFireScriptCode({false, true, 3, 2, 0}), "0B130300");
    EXPECT_EQ(buildFireScriptCode({false, false, 0, 9, 0}), "0B000A00");
    EXPECT_EQ(buildFireScriptCode({true, true, 3, 2, 4}), "0B840000");
    EXPECT_EQ(buildFireScriptCode({true, false, 0, 0, 10}), "0B8F0000");
}

} // namespace
} // namespace vkm::test
