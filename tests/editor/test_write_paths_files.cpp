#include "write_fixture.h"

#include "image/image_bytes.h"
#include "image/profile_file.h"
#include "editor/profile_transfer.h"
#include "image/section_checksum.h"

namespace vkm::test {
namespace {

class ProfileFiles : public WritePathTest {
protected:
    // The shipped image with Profile3 button 2 made a fire macro key, checksum kept right.
    static DeviceImage changedImage() {
        DeviceImage image = shippedImage();
        const std::vector<std::uint8_t> code = hexBytes("0B120108");
        std::copy(code.begin(), code.end(), image.begin() + 290 + 4);
        image[338] = expectedChecksum(std::span(image).subspan(290, 49));
        return image;
    }

    TempDir dir;
};

TEST_F(ProfileFiles, SavedFileLoadsBackOntoTheMouse) {
    mouse.setStoredImage(changedImage());
    ASSERT_TRUE(saveProfileFile(state, memory, dir.path("backup"), callbacks()).done());
    EXPECT_EQ(dir.read("backup.bin"), bytesOf(changedImage())) << "the freshly read image";
    EXPECT_EQ(mouse.sentReports().front(), frame({0x40, 0x09, 0x00, 0x00, 0x08, 0x00}));
    EXPECT_EQ(state.keyCodeTexts[25], "0B120108");
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(state.writeSuppressed);

    mouse.setStoredImage(shippedImage());
    mouse.clearFrames();
    refreshes = 0;
    ASSERT_TRUE(loadProfileFile(state, memory, dir.path("backup.bin"), callbacks()).done());
    EXPECT_EQ(mouse.storedImage(), changedImage());
    const std::vector<FeatureReport>& sent = sentBeforeSearch;
    ASSERT_EQ(sent.size(), 1u + 293u + 1u);
    EXPECT_EQ(sent.front(), storedWriteCommand(0, 2048));
    EXPECT_EQ(sent.back(), RestartFrame);
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(state.writeSuppressed);
    EXPECT_EQ(state.keyCodeTexts[25], "0B120108");
}

TEST_F(ProfileFiles, TheChosenNameAlwaysGetsDotBinAppended) {
    EXPECT_EQ(profileFileName("backup"), "backup.bin");
    EXPECT_EQ(profileFileName("old.bin"), "old.bin.bin");

    const QByteArray old("older contents");
    dir.write("old.bin", old);
    ASSERT_TRUE(saveProfileFile(state, memory, dir.path("old.bin"), callbacks()).done());
    EXPECT_EQ(dir.read("old.bin"), old);
    EXPECT_EQ(dir.read("old.bin.bin"), bytesOf(shippedImage()));

    const WriteResult unwritable = saveProfileFile(state, memory, dir.path("missing/folder/backup"), callbacks());
    EXPECT_EQ(unwritable.outcome, WriteResult::Outcome::Refused);
    EXPECT_FALSE(unwritable.message.isEmpty());
}

TEST_F(ProfileFiles, AFileWithABadVendorChecksumReachesTheMouseUnchangedWhileTheEditorShowsTheRepair) {
    state.ledType = QStringLiteral("RGB");
    state.packageEntry = 0;
    DeviceImage image = shippedImage();
    image[10] ^= 0x01;
    const QString file = dir.write("bad-vendor.bin", bytesOf(image));

    ASSERT_TRUE(loadProfileFile(state, memory, file, callbacks()).done());
    EXPECT_EQ(mouse.storedImage(), image);
    EXPECT_EQ(state.image, image);
    EXPECT_TRUE(isSectionValid(state.copies.vendor));
    EXPECT_EQ(state.copies.vendor[163], 0x36) << "the repair defaults for RGB and package entry 0";
}

TEST_F(ProfileFiles, AFileThatCannotBeUsedChangesNothing) {
    DeviceImage wrongMarker = shippedImage();
    wrongMarker[495] = 0x00;
    dir.write("wrong-marker.bin", bytesOf(wrongMarker));
    dir.write("short.bin", bytesOf(shippedImage()).left(496));
    dir.write("empty.bin", {});
    struct Case {
        const char* file;
        QString message; // the exact message, or empty for any message in plain words
    };
    for (const Case& c : {Case{"wrong-marker.bin", ProfileFileMarkerError}, Case{"short.bin", {}},
                          Case{"empty.bin", {}}, Case{"missing.bin", {}}}) {
        SCOPED_TRACE(c.file);
        const AppState before = state;
        const WriteResult result = loadProfileFile(state, memory, dir.path(c.file), callbacks());
        EXPECT_EQ(result.outcome, WriteResult::Outcome::Refused);
        if (c.message.isEmpty())
            EXPECT_FALSE(result.message.isEmpty());
        else
            EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(state.image, before.image);
        EXPECT_EQ(state.keyCodeTexts, before.keyCodeTexts);
        EXPECT_FALSE(state.writeSuppressed);
    }
    EXPECT_TRUE(mouse.frames().empty());
    EXPECT_EQ(mouse.restartCount(), 0);
}

TEST_F(ProfileFiles, AMouseWithoutAStoredImageNeitherSavesNorLoads) {
    const QString file = dir.write("profile.bin", bytesOf(shippedImage()));
    state.mouseMemoryType = MemoryType::Flash;
    const WriteResult saved = saveProfileFile(state, memory, dir.path("backup"), callbacks());
    const WriteResult loaded = loadProfileFile(state, memory, file, callbacks());
    for (const WriteResult& result : {saved, loaded}) {
        EXPECT_EQ(result.outcome, WriteResult::Outcome::Refused);
        EXPECT_FALSE(result.message.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(dir.path("backup.bin"))) << "no empty profile file";
    EXPECT_TRUE(mouse.frames().empty());
}

} // namespace
} // namespace vkm::test
