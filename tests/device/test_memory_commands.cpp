/*
 * Drives MemoryCommands against an emulated mouse through the EmulatedMouseTest fixture, which
 * supplies the mouse, the link, the hooks that count loading-window calls and waits, and helpers
 * for sent frames and fetches. Stored reads and writes are checked to travel as one command frame
 * followed by seven-byte pieces, and live block writes as three-byte pieces. Every call is checked
 * to refuse without a command handle, and the restart tests trace the exact waits taken around the
 * restart command. Recorded frames are cleared before each case so counts start at zero.
 */
#include "emulated_fixture.h"

namespace vkm::test {
namespace {

class MemoryCommandsTest : public EmulatedMouseTest {
protected:
    // Every test starts from a connected mouse; if the connect fails, the test stops before any
    // command is sent.
    void SetUp() override { ASSERT_TRUE(connect()); }
};

TEST_F(MemoryCommandsTest, ReadStoredSplitsIntoSevenBytePieces)
{
    struct Case {
        std::uint16_t address;
        std::size_t length;
        int fetches;
    };
    // The fetch count is the length split into seven-byte pieces, rounded up. Both 12 bytes (7 +
    // 5) and 14 bytes (7 + 7) take two fetches. 2048 bytes give 292 full pieces and one of 4, so
    // 293. A zero length still sends the command but fetches nothing.
    for (const Case c : {Case{484, 12, 2}, Case{484, 14, 2}, Case{166, 1, 1}, Case{0, 2048, 293}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.length);
        mouse.clearFrames();
        std::vector<std::uint8_t> destination(c.length);
        ASSERT_TRUE(memory.readStored(c.address, destination));
        // Only the command frame counts as sent, with address and length each high byte first; the
        // fetches that follow are not among the sent frames.
        EXPECT_EQ(sentFrames(), std::vector{frame({0x40, 0x09, highByte(c.address), lowByte(c.address),
                                                   highByte(c.length), lowByte(c.length)})});
        EXPECT_EQ(fetchCount(), c.fetches);
        const auto image = patternImage();
        // The bytes read must equal the emulated image from the requested address onward.
        EXPECT_TRUE(std::equal(destination.begin(), destination.end(), image.begin() + c.address));
    }
}

TEST_F(MemoryCommandsTest, QuietReadWithoutMouseFillsFF)
{
    mouse.unplug();
    // With the mouse unplugged this reconnect is expected to fail, so its result is not asserted.
    connect();
    std::vector<std::uint8_t> destination(12, 0x00);
    // A quiet read of a missing mouse fails, fills the whole buffer with 0xFF and never shows the
    // loading window.
    EXPECT_FALSE(memory.readStored(484, destination));
    EXPECT_EQ(destination, std::vector<std::uint8_t>(12, 0xFF));
    EXPECT_EQ(hooks.shown, 0);
}

TEST_F(MemoryCommandsTest, ShownReadShowsLoadingBeforeEveryFetchAndKeepsUnreadBytes)
{
    std::vector<std::uint8_t> destination(20, 0x11);
    ASSERT_TRUE(memory.readStored(0, destination, MemoryCommands::Visibility::Shown));
    // Twenty bytes take three fetches (7, 7, 6), and the shown variant calls showLoading once
    // before each one.
    EXPECT_EQ(hooks.shown, 3);
    // The pattern image holds 19 at offset 19, so this proves the last, short fetch arrived.
    EXPECT_EQ(destination[19], 19);

    mouse.unplug();
    std::fill(destination.begin(), destination.end(), 0x11);
    EXPECT_FALSE(memory.readStored(0, destination, MemoryCommands::Visibility::Shown));
    EXPECT_EQ(destination[0], 0x11); // not pre-filled: the shown variant leaves the buffer alone
}

TEST_F(MemoryCommandsTest, FailedFetchesYieldFFAfterAnAcceptedCommand)
{
    // This interface setup lets the command through while the fetches fail.
    mouse.setInterfaces({EmulatedMouse::Interface{true, false}});
    ASSERT_TRUE(connect());
    std::vector<std::uint8_t> destination(9, 0x00);
    EXPECT_FALSE(memory.readStored(0, destination)) << "a read is complete only when every fetch is";
    EXPECT_EQ(destination, std::vector<std::uint8_t>(9, 0xFF));
    EXPECT_EQ(fetchCount(), 0) << "no fetch after the first that failed";
}

// A stored write stops at the first data report the mouse refuses (the pieces after it would land in the
// wrong places) and says so; the journal keeps what was meant and how much the mouse took.
TEST_F(MemoryCommandsTest, AStoredWriteStopsAtTheFirstRefusedDataReport)
{
    struct Case {
        int refusedAfter;
        bool sent;
        std::size_t accepted;
        std::size_t dataReports;
    };
    const std::vector<std::uint8_t> bytes(30, 0xAB);
    // refusedAfter is how many data reports the mouse takes before refusing. With 2, two 7-byte
    // pieces land (14 accepted), and the third is sent and refused: 3 data reports. With 5, all
    // five pieces of the 30 bytes (7, 7, 7, 7, 2) land and the write succeeds. With 0, the first
    // data report is refused.
    for (const Case c : {Case{0, false, 0, 1}, Case{2, false, 14, 3}, Case{5, true, 30, 5}}) {
        SCOPED_TRACE(c.refusedAfter);
        mouse.clearFrames();
        mouse.refuseDataReportsAfter(c.refusedAfter);
        // The journal records only while it is in scope, so each case sees exactly one entry.
        const WriteJournal journal(memory);
        EXPECT_EQ(memory.writeStored(100, bytes), c.sent);
        ASSERT_EQ(journal.entries().size(), 1u);
        EXPECT_EQ(journal.entries()[0].address, 100);
        EXPECT_EQ(journal.entries()[0].bytes, bytes);
        EXPECT_EQ(journal.entries()[0].accepted, c.accepted);
        // One command frame plus each data report sent, the refused one included.
        EXPECT_EQ(sentFrames().size(), 1 + c.dataReports);
        const auto stored = mouse.storedImage();
        // Exactly the accepted bytes reach the stored image; nothing lands after the refusal.
        EXPECT_EQ(std::count(stored.begin() + 100, stored.begin() + 130, 0xAB), std::ptrdiff_t(c.accepted));
        // Restores the stored image so the next case counts 0xAB bytes from a clean base.
        mouse.setStoredImage(patternImage());
    }
    EXPECT_EQ(memory.journal(), nullptr) << "the journal records only while it lives";
}

TEST_F(MemoryCommandsTest, WriteStoredStagesShortLastPieceOverThePreviousOne)
{
    const std::vector<std::uint8_t> bytes{1, 2, 3, 4, 5, 6, 7, 8, 9};
    ASSERT_TRUE(memory.writeStored(0x0123, bytes));
    // Nine bytes go as pieces of 7 and 2, while the command carries the true length 9. The second
    // piece is staged over the first, so the first piece's bytes 3 to 7 stay in the unused slots.
    EXPECT_EQ(sentFrames(), (std::vector{frame({0x40, 0x07, 0x01, 0x23, 0x00, 0x09}),
                                         frame({0x41, 1, 2, 3, 4, 5, 6, 7}), frame({0x41, 8, 9, 3, 4, 5, 6, 7})}));
    // Each data report shows the loading window once.
    EXPECT_EQ(hooks.shown, 2);
    EXPECT_EQ(hooks.hidden, 0); // the caller hides the loading window at the end of the sequence

    mouse.clearFrames();
    ASSERT_TRUE(memory.writeStored(10, std::vector<std::uint8_t>{0xAB, 0xCD}));
    // A two-byte write has no previous piece, so its only report is padded with 0xFF.
    EXPECT_EQ(sentFrames().back(), frame({0x41, 0xAB, 0xCD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

    const auto stored = mouse.storedImage();
    EXPECT_EQ(stored[0x0123 + 8], 9);
    // Only the 9 counted bytes are stored, although the last report carried 7.
    EXPECT_EQ(stored[0x0123 + 9], patternImage()[0x0123 + 9]); // nothing past the run's length
}

TEST_F(MemoryCommandsTest, WholeImageRoundTrip)
{
    EmulatedMouse::StoredImage written{};
    // Values fall from 255 and wrap every 256 bytes, so neighbouring pieces differ.
    for (std::size_t i = 0; i < written.size(); ++i)
        written[i] = static_cast<std::uint8_t>(255 - i % 256);
    ASSERT_TRUE(memory.writeStored(0, written));
    // The same count of data reports as the 2048-byte read above, after the one command.
    EXPECT_EQ(sentFrames().size(), 1u + 293u);
    EXPECT_EQ(mouse.storedImage(), written);
    EmulatedMouse::StoredImage read{};
    ASSERT_TRUE(memory.readStored(0, read));
    EXPECT_EQ(read, written);
}

TEST_F(MemoryCommandsTest, WriteLiveBlockSendsThreeBytePieces)
{
    const auto image = patternImage();
    struct Case {
        std::uint8_t start;
        std::size_t length;
        std::size_t reports;
        FeatureReport last;
    };
    // 28 bytes from 164 make nine full pieces and one 1-byte piece at 191. That last report keeps
    // 189 and 190 from the piece before and ends with count 1. 164 bytes from 0 make 54 full
    // pieces and one 2-byte piece at 162, which keeps 161 and ends with count 2.
    const Case cases[] = {
        {164, 28, 10, frame({0x40, 0x05, 0x00, 191, image[191], image[189], image[190], 1})},
        {0, 164, 55, frame({0x40, 0x05, 0x00, 162, image[162], image[163], image[161], 2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        mouse.clearFrames();
        ASSERT_TRUE(memory.writeLiveBlock(c.start, std::span(image).subspan(c.start, c.length)));
        const auto sent = sentFrames();
        ASSERT_EQ(sent.size(), c.reports);
        EXPECT_EQ(sent.front(),
                  frame({0x40, 0x05, 0x00, c.start, image[c.start], image[c.start + 1u], image[c.start + 2u], 3}));
        EXPECT_EQ(sent.back(), c.last);
    }
}

TEST_F(MemoryCommandsTest, SingleLiveWritesShowAndHideTheLoadingWindow)
{
    ASSERT_TRUE(memory.writeLiveBytes(0xA6, 0x02, 0, 0, 1));
    const std::array<std::uint8_t, 4> code{0x02, 0x08, 0x07, 0x00};
    // 127 + 4 × 3 is 139. The quad frame carries 0x01 where writeLiveBytes carries 0x00, and its
    // four code bytes land at 139 to 142, so offset 140 reads 0x08.
    ASSERT_TRUE(memory.writeLiveQuad(127 + 4 * 3, code));
    EXPECT_EQ(sentFrames(), (std::vector{frame({0x40, 0x05, 0x00, 0xA6, 0x02, 0x00, 0x00, 0x01}),
                                         frame({0x40, 0x05, 0x01, 139, 0x02, 0x08, 0x07, 0x00})}));
    // Unlike stored writes, each single live write both shows and hides the loading window itself.
    EXPECT_EQ(hooks.shown, 2);
    EXPECT_EQ(hooks.hidden, 2);
    const auto live = mouse.liveConfiguration();
    EXPECT_EQ(live[0xA6], 0x02);
    EXPECT_EQ(live[140], 0x08);
}

TEST_F(MemoryCommandsTest, ReadLiveAndChipMemory)
{
    std::array<std::uint8_t, 10> live{};
    ASSERT_TRUE(memory.readLive(250, live));
    // The read command carries the start offset 250 and the length 10.
    EXPECT_EQ(sentFrames().front(), frame({0x40, 0x06, 0x00, 250, 0x00, 10}));
    EXPECT_EQ(live[0], patternImage()[250]);
    EXPECT_EQ(live[6], patternImage()[0]); // offsets wrap within the 256-byte live configuration

    mouse.clearFrames();
    // A chip byte written is expected to read back unchanged, one frame each way.
    ASSERT_TRUE(memory.writeChipByte(0x7241, 0x01));
    EXPECT_EQ(memory.readChipByte(0x7241), std::optional<std::uint8_t>(0x01));
    EXPECT_EQ(sentFrames(),
              (std::vector{frame({0x40, 0x01, 0x72, 0x41, 0x01}), frame({0x40, 0x02, 0x72, 0x41, 0x00, 0x01})}));
}

TEST_F(MemoryCommandsTest, EveryOperationRefusesWithoutCommandHandle)
{
    // Without a command handle, each call must return false or nullopt before sending any frame or
    // showing the loading window.
    link.disconnect();
    std::array<std::uint8_t, 4> bytes{};
    EXPECT_FALSE(memory.writeLiveBytes(0, 0, 0, 0, 1));
    EXPECT_FALSE(memory.writeLiveQuad(0, bytes));
    EXPECT_FALSE(memory.writeLiveBlock(0, bytes));
    EXPECT_FALSE(memory.readLive(0, bytes));
    EXPECT_FALSE(memory.writeStored(0, bytes));
    EXPECT_FALSE(memory.writeChipByte(0, 0));
    EXPECT_EQ(memory.readChipByte(0), std::nullopt);
    EXPECT_EQ(memory.queryDeviceInfo(), std::nullopt);
    EXPECT_TRUE(mouse.frames().empty());
    EXPECT_EQ(hooks.shown, 0);
}

// A mouse that is never seen gone still gets the full fixed wait: 1010 ms before the command, then
// 100 ms device listings up to 16020 ms in all.
TEST_F(MemoryCommandsTest, RestartOfAMouseNeverSeenLeavingTakesTheFixedWait)
{
    mouse.setRestartDelay(std::chrono::milliseconds(0)); // back before the first look
    bool searched = false;
    memory.restartDevice([&] {
        searched = true;
        EXPECT_TRUE(connect()); // the mouse is back, with its live configuration reloaded
    });
    EXPECT_TRUE(searched);
    ASSERT_FALSE(hooks.waits.empty());
    EXPECT_EQ(hooks.waits.front(), std::chrono::milliseconds(1010)) << "one wait before the command";
    std::chrono::milliseconds afterCommand{0};
    for (std::size_t i = 1; i < hooks.waits.size(); ++i) {
        if (i + 1 < hooks.waits.size()) // the last wait is what is left of the limit
            EXPECT_EQ(hooks.waits[i], std::chrono::milliseconds(100)) << "the devices are listed every 100 ms";
        afterCommand += hooks.waits[i];
    }
    // The waits after the command add up to exactly the limit.
    EXPECT_EQ(afterCommand, std::chrono::milliseconds(16020));
    EXPECT_EQ(mouse.restartCount(), 1);
}

TEST_F(MemoryCommandsTest, RestartEndsASettleAfterTheMouseIsBack)
{
    mouse.stayAwayAfterRestart(true);
    hooks.duringPause = [this] {
        // The duringPause hook runs at each pause. The first pause is the 1010 ms one, so the
        // fourth is the third listing after the command.
        if (hooks.pauses == 4) // three looks after the command: the mouse comes back
            mouse.plug();
    };
    bool searched = false;
    memory.restartDevice([&] { searched = connect(); });
    EXPECT_TRUE(searched);
    using ms = std::chrono::milliseconds;
    // Once the mouse is found again, listing stops and a 500 ms settle follows instead of the rest
    // of the limit.
    EXPECT_EQ(hooks.waits, (std::vector<ms>{ms(1010), ms(100), ms(100), ms(100), ms(500)}));
    EXPECT_EQ(mouse.restartCount(), 1);
}

TEST_F(MemoryCommandsTest, RestartOfAMouseThatStaysAwayEndsAtTheFixedWait)
{
    mouse.stayAwayAfterRestart(true);
    bool searched = false;
    memory.restartDevice([&] { searched = !connect(); });
    EXPECT_TRUE(searched) << "the search runs and finds nothing";
    std::chrono::milliseconds total{0};
    for (const auto wait : hooks.waits)
        total += wait;
    // A mouse that never comes back costs the wait before the command plus the whole limit after
    // it.
    EXPECT_EQ(total, std::chrono::milliseconds(1010 + 16020));
}

} // namespace
} // namespace vkm::test
