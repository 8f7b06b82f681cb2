/*
 * Tests the operations that rewrite the mouse's whole stored image: restoring a numbered default
 * image and rebuilding from built-in defaults. It also checks that, with the mouse gone, these and
 * the profile-file and patch operations send nothing. A whole write sends one stored write
 * command, 293 data reports and the restart. The editor refreshes while writes are still
 * suppressed, and the mouse is searched for once. Built-in defaults rebuild the Vendor, User,
 * profile and identity sections and clear 496..1007. The range 339..483 and the patch keep what
 * the mouse held, and the fire-macro area keeps the editor's copy.
 */
#include "write_fixture.h"

#include "editor/patch_code.h"
#include "editor/profile_transfer.h"
#include "editor/whole_image_writes.h"
#include "fire/fire_area.h"
#include "image/image_bytes.h"
#include "macros/onboard_macro_table.h"

namespace vkm::test {
namespace {

class WholeImageWrite : public WritePathTest {
protected:
    // A whole-image write: the command, 293 data reports, then the restart command last.
    void expectWholeImageWriteAndRestart()
    {
        // Only frames sent before the search that follows the restart are counted.
        const std::vector<FeatureReport>& sent = sentBeforeSearch;
        ASSERT_EQ(sent.size(), 1u + 293u + 1u);
        EXPECT_EQ(sent.front(), storedWriteCommand(0, 2048));
        EXPECT_EQ(sent.back(), RestartFrame);
        EXPECT_EQ(mouse.restartCount(), 1);
        EXPECT_EQ(searches, 1);
        EXPECT_EQ(refreshes, 1);
        // The refresh has to happen while writes are suppressed, so the reloaded values are not
        // sent back to the mouse.
        EXPECT_TRUE(refreshedWhileSuppressed);
        EXPECT_FALSE(state.writeSuppressed) << "cleared once the operation is over";
    }
};

TEST_F(WholeImageWrite, RestoringADefaultImageWritesItWholeAndRestarts)
{
    // Default images 1 to 3 exist; number 4 is refused below.
    for (const int number : {1, 2, 3}) {
        SCOPED_TRACE(number);
        // A pattern image on both sides makes any byte the restore fails to rewrite show up in the
        // comparison.
        mouse.setStoredImage(patternImage());
        state.image = patternImage();
        mouse.clearFrames();
        refreshes = searches = 0;
        state.writeSuppressed = false;
        const int restartsBefore = mouse.restartCount();

        ASSERT_TRUE(restoreDefaultImage(state, memory, number, callbacks()).done());
        const Result<DeviceImage> expected = loadDefaultImage(number);
        ASSERT_TRUE(expected) << logText(expected.message()).toStdString();
        EXPECT_EQ(mouse.storedImage(), *expected);
        EXPECT_EQ(state.image, *expected);
        // Index 12 is profile 1, button 0, taken again from the restored image.
        EXPECT_EQ(state.keyCodeTexts[12], "1006A0FF") << "the texts follow the restored image";
        EXPECT_EQ(mouse.restartCount(), restartsBefore + 1);
        EXPECT_EQ(sentBeforeSearch.size(), 1u + 293u + 1u);
        EXPECT_EQ(sentBeforeSearch.back(), RestartFrame);
    }
    EXPECT_EQ(restoreDefaultImage(state, memory, 4, callbacks()).outcome, WriteResult::Outcome::Refused);
}

TEST_F(WholeImageWrite, BuiltInDefaultsRebuildTheSectionsAndKeepTheCarriedAreas)
{
    state.ledType = QStringLiteral("RGB");
    state.packageEntry = 0;
    // An onboard macro "Go" in the editor, fire lists and fire area changed since the read.
    const std::vector<std::uint8_t> macro = hexBytes("0047006F 00000000 00000000 00000000 2100");
    std::copy(macro.begin(), macro.end(), state.copies.macroArea.begin());
    reparseMacroArea(state.onboardMacros, state.copies.macroArea);
    ASSERT_EQ(macroCount(state.onboardMacros), 1);
    state.fireMacros.names[0] = {};
    // fireArea[0] reappears at image byte 1536 below, which shows the fire area is written from
    // the editor copy rather than from the mouse.
    state.copies.fireArea[0] = 0x12;
    const DeviceImage before = mouse.storedImage();

    ASSERT_TRUE(restoreBuiltInDefaults(state, memory, callbacks()).done());
    expectWholeImageWriteAndRestart();
    const DeviceImage stored = mouse.storedImage();

    EXPECT_EQ(slice(stored, 0, 16), hexBytes("1BCF08B8 BFFF7F7F AF203529 10301A00"));
    EXPECT_EQ(slice(stored, 40, 3), hexBytes("06873F"));
    EXPECT_EQ(slice(stored, 111, 16), hexBytes("48494420 47616D69 6E67206D 6F757365"));
    EXPECT_EQ(slice(stored, 135, 4), hexBytes("08010000"));
    EXPECT_EQ(stored[163], 0x36);
    const std::vector<std::uint8_t> user = slice(stored, 164, 28);
    EXPECT_EQ(std::vector(user.begin(), user.begin() + 4), hexBytes("00050101"));
    // expectedChecksum is given the whole 28-byte section, checksum byte included, as for every
    // section checked here.
    EXPECT_EQ(user[27], expectedChecksum(user));
    const std::vector<std::uint8_t> codes = hexBytes("01010000 01080000 06120010 01020000 01100000 02080700 "
                                                     "01040000 09000000 08000000 00000000 00000000 00000000");
    // All three profiles get the same twelve codes, each followed by a checksum over its own 49
    // bytes.
    for (const ImageArea profile : image::Profiles) {
        const std::vector<std::uint8_t> section = slice(stored, profile.offset, 49);
        EXPECT_EQ(std::vector(section.begin(), section.begin() + 48), codes);
        EXPECT_EQ(section[48], expectedChecksum(section));
    }
    EXPECT_EQ(slice(stored, 484, 12), hexBytes("FFFF0100 3C030078 0700C8E0"));
    // All 512 bytes from 496 are zeroed, and the editor below counts no macro, to match.
    EXPECT_EQ(slice(stored, 496, 512), std::vector<std::uint8_t>(512, 0x00));
    // Bytes 339..483 lie between the end of the last profile at 338 and the identity block at 484.
    EXPECT_EQ(slice(stored, 339, 145), slice(before, 339, 145)) << "reserved block and unused range as read";
    EXPECT_EQ(slice(stored, 1008, 528), slice(before, 1008, 528)) << "patch as read";
    EXPECT_EQ(stored[1536], 0x12) << "the fire-macro area as the editor last held it";
    EXPECT_EQ(slice(stored, 1537, 511), slice(before, 1537, 511));

    // The editor's macros, fire names and texts are rebuilt from the written image. The macro
    // added above is gone, and index 38 is combo slot 2, at Vendor 127 + 8 = 135.
    EXPECT_EQ(macroCount(state.onboardMacros), 0);
    EXPECT_EQ(state.fireMacros.names[0], defaultFireName(0));
    EXPECT_EQ(state.keyCodeTexts[2], "06120010");
    EXPECT_EQ(state.keyCodeTexts[38], "08010000");
}

TEST_F(WholeImageWrite, WithoutTheMouseTheButtonsSayStr022OrNothingAndSendNothing)
{
    TempDir dir;
    const QString file = dir.write("profile.bin", bytesOf(shippedImage()));
    // With a patch marked as loaded, programLoadedPatch gets as far as the missing mouse instead
    // of stopping for want of a file.
    state.patchFile.loaded = true;
    link.disconnect();
    const DeviceImage imageBefore = state.image;

    EXPECT_EQ(restoreDefaultImage(state, memory, 1, callbacks()).messageKey, "Str022");
    EXPECT_EQ(saveProfileFile(state, memory, dir.path("saved"), callbacks()).messageKey, "Str022");
    EXPECT_EQ(loadProfileFile(state, memory, file, {}, callbacks()).messageKey, "Str022");
    // Unlike the three calls above, these two give Skipped rather than a Str022 message.
    EXPECT_EQ(restoreBuiltInDefaults(state, memory, callbacks()).outcome, WriteResult::Outcome::Skipped);
    EXPECT_EQ(programLoadedPatch(state, memory, callbacks()).outcome, WriteResult::Outcome::Skipped);

    EXPECT_TRUE(mouse.frames().empty());
    EXPECT_EQ(mouse.restartCount(), 0);
    EXPECT_EQ(state.image, imageBefore);
    EXPECT_FALSE(state.writeSuppressed);
    // The save with no mouse created no file.
    EXPECT_FALSE(QFile::exists(dir.path("saved.bin")));
}

} // namespace
} // namespace vkm::test
