/*
 * Tests programming a patch file's code into the stored image at 1008..1535. A patch file has a
 * 16-byte header followed by 512 code bytes; bytes past those are ignored. Programming rebuilds
 * the first eight header bytes, including a two-byte checksum over the code, keeps the file's next
 * eight, writes header and code as two stored writes, restarts the mouse and searches for it once.
 * loadPatchFile only records the file in state.patchFile, and programLoadedPatch programs it
 * later. A failed load clears the loaded flag, so an older patch cannot go out in its place.
 */
#include "write_fixture.h"

#include "editor/patch_code.h"
#include "image/image_bytes.h"

namespace vkm::test {
namespace {

class PatchProgramming : public WritePathTest {
protected:
    // A patch file: header bytes 0..7 anything, 8..15 = 11..18, then 512 code bytes of `fill`.
    QString writePatchFile(const QString& name, std::uint8_t fill, qsizetype extra = 0)
    {
        // Bytes 0..7 of the file are never expected anywhere, which shows the first eight header
        // bytes are rebuilt rather than copied.
        QByteArray bytes = QByteArray::fromHex("DEADBEEF01020304 1112131415161718");
        bytes.append(QByteArray(512, char(fill)));
        bytes.append(QByteArray(extra, char(0x77)));
        return dir.write(name, bytes);
    }

    // The frames of programming code of `fill` whose rebuilt checksum is `checksum`, then the restart.
    static void expectPatchFrames(const std::vector<FeatureReport>& sent, std::uint8_t fill,
                                  std::array<std::uint8_t, 2> checksum)
    {
        // The frames are the header command and its three data reports for 16 bytes, then the code
        // command and 74 reports for 512 bytes (73 full ones and one with a single byte), then the
        // restart.
        ASSERT_EQ(sent.size(), 1u + 3u + 1u + 74u + 1u);
        const std::vector<FeatureReport> header{storedWriteCommand(1008, 16),
                                                frame({0x41, 0x04, 0x00, 0x02, 0x00, 0x00, 0x1A, checksum[0]}),
                                                frame({0x41, checksum[1], 0x11, 0x12, 0x13, 0x14, 0x15, 0x16}),
                                                // two new bytes; the rest of the staging still holds the second piece
                                                frame({0x41, 0x17, 0x18, 0x12, 0x13, 0x14, 0x15, 0x16})};
        EXPECT_EQ(std::vector(sent.begin(), sent.begin() + 4), header);
        EXPECT_EQ(sent[4], storedWriteCommand(1024, 512));
        for (std::size_t i = 5; i < 5 + 73; ++i)
            EXPECT_EQ(sent[i], frame({0x41, fill, fill, fill, fill, fill, fill, fill})) << i;
        // Report 78 carries the one byte left after 73 × 7 = 511.
        EXPECT_EQ(sent[78][1], fill) << "the 512th byte";
        EXPECT_EQ(sent.back(), RestartFrame);
    }

    TempDir dir;
};

TEST_F(PatchProgramming, ProgramsTheCodeWithARebuiltHeaderAndRestarts)
{
    struct Case {
        std::uint8_t fill;
        std::array<std::uint8_t, 2> checksum; // (sum of the code) XOR 0x015A
    };
    // For example, with fill 0xFF the sum is 512 × 255 = 0x1FE00; its low 16 bits 0xFE00 XOR
    // 0x015A give 0xFF5A. Fill 0x01 sums to 0x0200, giving 0x035A, and fill 0x00 gives 0x015A.
    for (const Case& c : {Case{0xFF, {0xFF, 0x5A}}, Case{0x01, {0x03, 0x5A}}, Case{0x00, {0x01, 0x5A}}}) {
        SCOPED_TRACE(int(c.fill));
        mouse.clearFrames();
        searches = 0;
        // The 100 extra bytes after the code make no difference to the frames.
        const QString file = writePatchFile("patch.bin", c.fill, 100);
        ASSERT_TRUE(loadAndProgramPatch(state, memory, file, callbacks()).done());
        expectPatchFrames(sentBeforeSearch, c.fill, c.checksum);
        const DeviceImage stored = mouse.storedImage();
        EXPECT_EQ(slice(stored, 1008, 8),
                  (std::vector<std::uint8_t>{0x04, 0x00, 0x02, 0x00, 0x00, 0x1A, c.checksum[0], c.checksum[1]}));
        EXPECT_EQ(slice(stored, 1016, 8), hexBytes("1112131415161718"));
        EXPECT_EQ(slice(stored, 1024, 512), std::vector<std::uint8_t>(512, c.fill));
        // The code ends at 1024 + 512 = 1536, so byte 1536 keeps its shipped value.
        EXPECT_EQ(stored[1536], shippedImage()[1536]) << "nothing past the patch code";
        EXPECT_EQ(searches, 1);
    }
}

TEST_F(PatchProgramming, LoadFirstThenProgramTheSamePatchAgainAndAgain)
{
    // Programming before any load is Skipped, not Refused.
    EXPECT_EQ(programLoadedPatch(state, memory, callbacks()).outcome, WriteResult::Outcome::Skipped);
    EXPECT_TRUE(mouse.frames().empty()) << "nothing before a patch file was loaded";

    const QString file = writePatchFile("later.bin", 0xFF);
    ASSERT_TRUE(loadPatchFile(state, file).done());
    EXPECT_TRUE(state.patchFile.loaded);
    EXPECT_EQ(state.patchFile.fileName, file);
    EXPECT_TRUE(mouse.frames().empty()) << "loading writes nothing";

    for (int round = 0; round < 2; ++round) {
        // The frames still carry 0xFF after the patch copy is zeroed, so programming takes its
        // bytes from the loaded file, not from the copy.
        state.copies.patchCode.fill(0x00); // a read-back in between replaced the patch copies
        mouse.clearFrames();
        ASSERT_TRUE(programLoadedPatch(state, memory, callbacks()).done());
        expectPatchFrames(sentBeforeSearch, 0xFF, {0xFF, 0x5A});
        EXPECT_TRUE(state.patchFile.loaded);
    }
}

TEST_F(PatchProgramming, AFileThatCannotBeUsedReachesNothing)
{
    ASSERT_TRUE(loadPatchFile(state, writePatchFile("good.bin", 0x01)).done());
    // 527 bytes is one short of the 528 a header and code need.
    dir.write("short.bin", QByteArray(527, char(0x01)));
    const PatchCodeBuffer codeBefore = state.copies.patchCode;
    for (const char* name : {"short.bin", "missing.bin"}) {
        SCOPED_TRACE(name);
        const WriteResult now = loadAndProgramPatch(state, memory, dir.path(name), callbacks());
        EXPECT_EQ(now.outcome, WriteResult::Outcome::Refused);
        EXPECT_TRUE(now.messageText(languageTable(1)).contains(QLatin1String(name))) << "named in the user's words";
        const WriteResult later = loadPatchFile(state, dir.path(name));
        EXPECT_EQ(later.outcome, WriteResult::Outcome::Refused);
        // The failed load clears the flag set by loading good.bin, so the next programLoadedPatch
        // is Skipped.
        EXPECT_FALSE(state.patchFile.loaded) << "an older patch is not programmed by mistake";
        EXPECT_EQ(programLoadedPatch(state, memory, callbacks()).outcome, WriteResult::Outcome::Skipped);
    }
    // The patch copy keeps the bytes it had before the failed loads.
    EXPECT_EQ(state.copies.patchCode, codeBefore);
    EXPECT_TRUE(mouse.frames().empty());
    EXPECT_EQ(mouse.restartCount(), 0);
}

} // namespace
} // namespace vkm::test
