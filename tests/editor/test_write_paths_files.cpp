/*
 * Tests saving the mouse's stored image to a .bin file and loading such a file back onto the
 * mouse. A save reads the image afresh, writes it under a name ending in .bin and refreshes the
 * editor. A load checks size, marker, identity codes and section checksums, and asks the user
 * through the ProfileLoadChecks callbacks where needed. It then writes all 2048 bytes, restarts
 * the mouse and searches for it once. A load that cannot go ahead must leave the editor, the flags
 * and the mouse untouched, and a memory type without a stored image refuses both save and load.
 */
#include "write_fixture.h"

#include "editor/profile_transfer.h"
#include "image/image_bytes.h"
#include "image/profile_file.h"
#include "image/section_checksum.h"

namespace vkm::test {
namespace {

class ProfileFiles : public WritePathTest {
protected:
    // The shipped image with Profile3 button 2 made a fire macro key, checksum kept right.
    static DeviceImage changedImage()
    {
        DeviceImage image = shippedImage();
        const std::vector<std::uint8_t> code = hexBytes("0B120108");
        std::copy(code.begin(), code.end(), image.begin() + 290 + 4);
        // Profile3's section runs from 290 to 338, so its checksum at 290 + 48 = 338 is recomputed
        // over the 49 bytes after the code change.
        image[338] = expectedChecksum(std::span(image).subspan(290, 49));
        return image;
    }

    // The shipped codes (FF FF) and the shipped layout's pair; invalid sections only with the user's yes.
    ProfileLoadChecks checks(bool confirm = false)
    {
        // The first pair is the accepted identity codes and the second the layout's pair. The
        // callback records which sections failed and answers with confirm.
        return {{{0xFF, 0xFF}, {0x00, 0x00}}, [this, confirm](const QString& sections) {
                    askedAbout = sections;
                    return confirm;
                }};
    }

    TempDir dir;
    QString askedAbout;
};

TEST_F(ProfileFiles, SavedFileLoadsBackOntoTheMouse)
{
    mouse.setStoredImage(changedImage());
    ASSERT_TRUE(saveProfileFile(state, memory, dir.path("backup"), callbacks()).done());
    // The file equals what the mouse stores, not state.image, so the save reads the mouse before
    // writing.
    EXPECT_EQ(dir.read("backup.bin"), bytesOf(changedImage())) << "the freshly read image";
    EXPECT_EQ(mouse.sentReports().front(), frame({0x40, 0x09, 0x00, 0x00, 0x08, 0x00}));
    // Index 25 is profile 2, button 1 (12 buttons a profile), updated from the freshly read image.
    EXPECT_EQ(state.keyCodeTexts[25], "0B120108");
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(state.writeSuppressed);

    mouse.setStoredImage(shippedImage());
    mouse.clearFrames();
    refreshes = 0;
    // The mouse is first put back to the shipped image, so a matching stored image afterwards can
    // only have come from the file.
    ASSERT_TRUE(loadProfileFile(state, memory, dir.path("backup.bin"), checks(), callbacks()).done());
    EXPECT_EQ(mouse.storedImage(), changedImage());
    const std::vector<FeatureReport>& sent = sentBeforeSearch;
    // One stored write command for all 2048 bytes, then 293 data reports (2048 bytes seven at a
    // time, the last one partly filled), then the restart frame.
    ASSERT_EQ(sent.size(), 1u + 293u + 1u);
    EXPECT_EQ(sent.front(), storedWriteCommand(0, 2048));
    EXPECT_EQ(sent.back(), RestartFrame);
    // After the restart the mouse is searched for once and the editor refreshed once, and
    // suppression is lifted when the load is over.
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(state.writeSuppressed);
    EXPECT_EQ(state.keyCodeTexts[25], "0B120108");
}

TEST_F(ProfileFiles, DotBinIsAppendedOnlyWhenMissing)
{
    // A .bin suffix in any letter case is kept. Only a name not ending in it gains one, so
    // "old.bin.txt" becomes "old.bin.txt.bin".
    EXPECT_EQ(profileFileName("backup"), "backup.bin");
    EXPECT_EQ(profileFileName("old.bin"), "old.bin");
    EXPECT_EQ(profileFileName("OLD.BIN"), "OLD.BIN");
    EXPECT_EQ(profileFileName("old.bin.txt"), "old.bin.txt.bin");

    // The file the save dialog asked to replace is the one written.
    dir.write("old.bin", QByteArray("older contents"));
    ASSERT_TRUE(saveProfileFile(state, memory, dir.path("old.bin"), callbacks()).done());
    EXPECT_EQ(dir.read("old.bin"), bytesOf(shippedImage()));
    EXPECT_FALSE(QFile::exists(dir.path("old.bin.bin")));

    // A folder that does not exist makes the save Refused, with a message starting "Cannot write".
    const WriteResult unwritable = saveProfileFile(state, memory, dir.path("missing/folder/backup"), callbacks());
    EXPECT_EQ(unwritable.outcome, WriteResult::Outcome::Refused);
    EXPECT_TRUE(unwritable.messageText(languageTable(2)).startsWith("Cannot write"))
        << unwritable.messageText(languageTable(2)).toStdString();
}

TEST_F(ProfileFiles, AFileWithABadVendorChecksumReachesTheMouseUnchangedWhileTheEditorShowsTheRepair)
{
    state.ledType = QStringLiteral("RGB");
    state.packageEntry = 0; // the file's Vendor byte 5 (0xFF) selects entry 1 instead
    DeviceImage image = shippedImage();
    // Flipping one bit of byte 10 breaks only the Vendor checksum, so Vendor is the one section
    // asked about.
    image[10] ^= 0x01;
    const QString file = dir.write("bad-vendor.bin", bytesOf(image));

    ASSERT_TRUE(loadProfileFile(state, memory, file, checks(true), callbacks()).done());
    EXPECT_EQ(askedAbout, "Vendor");
    // The mouse and state.image both get the file's bytes unchanged, broken checksum included;
    // only the Vendor copy is repaired.
    EXPECT_EQ(mouse.storedImage(), image);
    EXPECT_EQ(state.image, image);
    EXPECT_TRUE(isSectionValid(state.copies.vendor));
    EXPECT_EQ(state.packageEntry, 1);
    EXPECT_EQ(state.copies.vendor[40], 0x10);
    EXPECT_EQ(state.copies.vendor[41], 0xE0);
    EXPECT_EQ(state.copies.vendor[163], 0x95) << "the repair defaults for RGB and package entry 1";
}

TEST_F(ProfileFiles, AFileThatCannotBeUsedChangesNothing)
{
    // Each file fails one check. The marker byte 495 is wrong; the sizes are 496, 0 and 2049
    // instead of 2048; one file does not exist; and one has identity codes 0x12 0x34 at 484.
    DeviceImage wrongMarker = shippedImage();
    wrongMarker[495] = 0x00;
    dir.write("wrong-marker.bin", bytesOf(wrongMarker));
    dir.write("short.bin", bytesOf(shippedImage()).left(496));
    dir.write("empty.bin", {});
    dir.write("long.bin", bytesOf(shippedImage()) + QByteArray(1, '\0'));
    DeviceImage foreign = shippedImage();
    foreign[484] = 0x12;
    foreign[485] = 0x34;
    dir.write("foreign.bin", bytesOf(foreign));
    struct Case {
        const char* file;
        QString message; // the exact message, or empty for any message
    };
    for (const Case& c :
         {Case{"wrong-marker.bin", ProfileFileMarkerError}, Case{"short.bin", {}}, Case{"empty.bin", {}},
          Case{"missing.bin", {}}, Case{"long.bin", {}}, Case{"foreign.bin", {}}}) {
        SCOPED_TRACE(c.file);
        const AppState before = state;
        const WriteResult result = loadProfileFile(state, memory, dir.path(c.file), checks(true), callbacks());
        EXPECT_EQ(result.outcome, WriteResult::Outcome::Refused);
        if (c.message.isEmpty())
            EXPECT_FALSE(result.messageText(languageTable(2)).isEmpty());
        else
            EXPECT_EQ(result.messageText(languageTable(2)), c.message);
        EXPECT_EQ(state.image, before.image);
        EXPECT_EQ(state.keyCodeTexts, before.keyCodeTexts);
        EXPECT_FALSE(state.writeSuppressed);
    }
    // Across all six cases no frame was sent and nothing restarted, so every one of these checks
    // is made before the mouse is touched.
    EXPECT_TRUE(mouse.frames().empty());
    EXPECT_EQ(mouse.restartCount(), 0);
}

TEST_F(ProfileFiles, AForeignIdentityIsRefusedWithTheCodesNamed)
{
    DeviceImage foreign = shippedImage();
    foreign[484] = 0x12;
    foreign[485] = 0x34;
    const WriteResult result =
        loadProfileFile(state, memory, dir.write("foreign.bin", bytesOf(foreign)), checks(true), callbacks());
    EXPECT_EQ(result.outcome, WriteResult::Outcome::Refused);
    const QString told = result.messageText(languageTable(2));
    // The file's codes 0x12 and 0x34 are given in decimal as 18/52, and the accepted 0xFF 0xFF as
    // 255/255.
    EXPECT_TRUE(told.contains("18/52")) << told.toStdString();
    EXPECT_TRUE(told.contains("255/255")) << "the accepted codes are named too";
    EXPECT_TRUE(askedAbout.isEmpty()) << "refused before any question";
    EXPECT_TRUE(mouse.frames().empty());
}

TEST_F(ProfileFiles, InvalidSectionsAreWrittenOnlyWhenTheUserAgrees)
{
    DeviceImage image = shippedImage();
    image[241] ^= 0x01; // Profile2
    image[300] ^= 0x01; // Profile3
    const QString file = dir.write("broken.bin", bytesOf(image));

    const WriteResult declined = loadProfileFile(state, memory, file, checks(false), callbacks());
    // Both failing sections are named in one question, in image order.
    EXPECT_EQ(askedAbout, "Profile2, Profile3");
    EXPECT_EQ(declined.outcome, WriteResult::Outcome::Refused);
    EXPECT_EQ(declined.messageText(languageTable(2)),
              "Not written: these sections of the file fail their checks: Profile2, Profile3.");
    EXPECT_TRUE(mouse.frames().empty()) << "nothing reached the mouse";
    EXPECT_FALSE(state.writeSuppressed);

    // With no callback to ask, failing sections are refused as if the user had declined.
    const WriteResult unasked = loadProfileFile(state, memory, file, {{{0xFF, 0xFF}, {0, 0}}, {}}, callbacks());
    EXPECT_EQ(unasked.outcome, WriteResult::Outcome::Refused) << "no one to ask: refused";

    ASSERT_TRUE(loadProfileFile(state, memory, file, checks(true), callbacks()).done());
    EXPECT_EQ(mouse.storedImage(), image);
}

TEST_F(ProfileFiles, ASoundFileReplacesTheMouseOnlyWhenTheUserAgrees)
{
    const QString file = dir.write("profile.bin", bytesOf(changedImage()));
    int asked = 0;
    ProfileLoadChecks withQuestion = checks(true);
    bool agree = false;
    // confirmReplace is a separate question, put only for a file whose sections all pass.
    withQuestion.confirmReplace = [&] {
        ++asked;
        return agree;
    };
    const WriteResult declined = loadProfileFile(state, memory, file, withQuestion, callbacks());
    // Declining the replacement gives Skipped rather than Refused.
    EXPECT_EQ(declined.outcome, WriteResult::Outcome::Skipped);
    EXPECT_TRUE(mouse.frames().empty()) << "nothing reached the mouse";
    EXPECT_EQ(mouse.restartCount(), 0);
    EXPECT_TRUE(askedAbout.isEmpty()) << "a sound file raises no section question";

    agree = true;
    ASSERT_TRUE(loadProfileFile(state, memory, file, withQuestion, callbacks()).done());
    EXPECT_EQ(mouse.storedImage(), changedImage());
    EXPECT_EQ(asked, 2);

    DeviceImage broken = changedImage();
    broken[241] ^= 0x01;
    ASSERT_TRUE(
        loadProfileFile(state, memory, dir.write("broken.bin", bytesOf(broken)), withQuestion, callbacks()).done());
    // The broken file raised only the section question, so the replacement question was not put
    // again and asked stays at 2.
    EXPECT_EQ(asked, 2) << "the section question is the only one for a file with failing sections";
    EXPECT_EQ(askedAbout, "Profile2");
}

TEST_F(ProfileFiles, AMouseWithoutAStoredImageNeitherSavesNorLoads)
{
    const QString file = dir.write("profile.bin", bytesOf(shippedImage()));
    state.mouseMemoryType = MemoryType::Flash;
    // Flash has no stored image, so both calls refuse with Str870.
    const WriteResult saved = saveProfileFile(state, memory, dir.path("backup"), callbacks());
    const WriteResult loaded = loadProfileFile(state, memory, file, checks(true), callbacks());
    for (const WriteResult& result : {saved, loaded}) {
        EXPECT_EQ(result.outcome, WriteResult::Outcome::Refused);
        EXPECT_EQ(result.messageKey, "Str870") << "the window shows it in the language of the set";
    }
    // The refused save created no file, not even an empty one.
    EXPECT_FALSE(QFile::exists(dir.path("backup.bin"))) << "no empty profile file";
    EXPECT_TRUE(mouse.frames().empty());
}

} // namespace
} // namespace vkm::test
