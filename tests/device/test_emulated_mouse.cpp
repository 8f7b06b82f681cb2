#include "emulated_fixture.h"

#include "support/result_check.h"
#include "support/temp_dir.h"

#include <QFile>

namespace vkm::test {
namespace {

class EmulatedMouseBehaviour : public EmulatedMouseTest {};

TEST_F(EmulatedMouseBehaviour, RestartVanishesThenReturnsWithLiveConfigurationReloaded)
{
    ASSERT_TRUE(connect());
    std::array<std::uint8_t, 1> one{0x77};
    ASSERT_TRUE(memory.writeLiveBytes(10, 0x77, 0, 0, 1));
    EXPECT_EQ(mouse.liveConfiguration()[10], 0x77);
    // A stored-image write leaves the live configuration as it is until the restart reloads it.
    ASSERT_TRUE(memory.writeStored(10, std::vector<std::uint8_t>{0x55}));
    EXPECT_EQ(mouse.liveConfiguration()[10], 0x77);

    mouse.setRestartDelay(std::chrono::milliseconds(0));
    ASSERT_TRUE(link.sendCommand({0x0E}));
    EXPECT_FALSE(link.sendCommand({0x0D})) << "old handles die with the restart";
    EXPECT_EQ(link.countInterfaces(), 1) << "back after the delay";
    ASSERT_TRUE(connect());
    EXPECT_EQ(mouse.liveConfiguration()[10], 0x55);
    EXPECT_TRUE(memory.readStored(10, one));
}

TEST_F(EmulatedMouseBehaviour, StaysAwayDuringTheRestartDelay)
{
    ASSERT_TRUE(connect());
    mouse.setRestartDelay(std::chrono::hours(1));
    ASSERT_TRUE(link.sendCommand({0x0E}));
    EXPECT_EQ(link.countInterfaces(), 0);
    EXPECT_FALSE(mouse.present());
}

TEST_F(EmulatedMouseBehaviour, VanishesAfterTheGivenNumberOfReports)
{
    ASSERT_TRUE(connect());
    mouse.vanishAfterReports(3);
    std::vector<std::uint8_t> destination(28);
    EXPECT_FALSE(memory.readStored(0, destination)); // the command went out; the fetch after the loss fails
    EXPECT_EQ(destination[0], patternImage()[0]);
    EXPECT_EQ(destination[14], 0xFF);
    EXPECT_FALSE(mouse.present());
}

TEST_F(EmulatedMouseBehaviour, ButtonsChangeTheStoredImageAndReportIt)
{
    auto image = mouse.storedImage();
    image[43] = 1; // two DPI levels
    image[166] = 1;
    image[164] = 0x32; // colour 3, profile 2
    mouse.setStoredImage(image);
    mouse.pressDpiButton();
    mouse.pressProfileButton();
    EXPECT_EQ(mouse.storedImage()[166], 0);
    EXPECT_EQ(mouse.storedImage()[164], 0x30);
}

// The firmware keeps its live configuration: live writes land in the stored image, and each checksummed
// section they touch (Vendor, User, and the parts of Profile1 and Profile2 below 256) gets a right checksum.
TEST_F(EmulatedMouseBehaviour, LiveWritesLandInTheStoredImageWithTheirSectionChecksums)
{
    ASSERT_TRUE(connect());
    const auto before = mouse.storedImage();
    ASSERT_TRUE(memory.writeLiveBytes(43, 0x04, 0, 0, 1));
    ASSERT_TRUE(memory.writeLiveBytes(162, 0x11, 0x22, 0x33, 3)); // the last Vendor byte and the first two User bytes
    ASSERT_TRUE(memory.writeLiveQuad(200, std::array<std::uint8_t, 4>{1, 2, 3, 4}));
    const auto stored = mouse.storedImage();
    const auto checksum = [&stored](std::size_t first, std::size_t last) {
        unsigned sum = 0;
        for (std::size_t at = first; at < last; ++at)
            sum += stored[at];
        return std::uint8_t((sum & 0xFF) ^ 0x5A);
    };
    EXPECT_EQ(stored[43], 0x04);
    EXPECT_EQ(stored[162], 0x11);
    EXPECT_EQ(stored[164], 0x33);
    EXPECT_EQ(stored[203], 0x04);
    EXPECT_EQ(stored[163], checksum(0, 163)) << "the checksum byte written was replaced by the right one";
    EXPECT_EQ(stored[191], checksum(164, 191));
    EXPECT_EQ(stored[240], checksum(192, 240));
    EXPECT_EQ(stored[289], before[289]) << "Profile2 was not touched";
    EXPECT_EQ(mouse.liveConfiguration()[163], 0x22) << "the live configuration holds what was sent";
}

TEST(EmulatedMouseState, StateFileKeepsTheStoredImageBetweenRuns)
{
    TempDir dir;
    const QString state = dir.path("mouse.bin");
    {
        EmulatedMouse mouse(patternImage());
        ASSERT_TRUE(succeeded(mouse.attachStateFile(state, EmulatedStateFile::Locking::WholeRun)));
        HidLink link(mouse);
        std::uint32_t version = 0;
        ASSERT_TRUE(link.findDevice(0x1BCF, 0x08B8, version));
        ExchangeHooks hooks;
        Timing timing;
        MemoryCommands memory(link, hooks, timing);
        ASSERT_TRUE(memory.writeStored(100, std::vector<std::uint8_t>{0xDE, 0xAD}));
    }
    EmulatedMouse::StoredImage blank{};
    EmulatedMouse again(blank);
    ASSERT_TRUE(succeeded(again.attachStateFile(state, EmulatedStateFile::Locking::WholeRun)));
    EXPECT_EQ(again.storedImage()[100], 0xDE);
    EXPECT_EQ(again.storedImage()[0], patternImage()[0]);

    dir.write("short.bin", QByteArray(100, 0));
    const QString error =
        failureText(again.attachStateFile(dir.path("short.bin"), EmulatedStateFile::Locking::WholeRun));
    EXPECT_TRUE(error.contains("100 bytes")) << error.toStdString();
}

// Writes `bytes` to the stored image of `mouse` at `offset` through the wire protocol.
bool writeStoredThroughTheWire(EmulatedMouse& mouse, unsigned offset, std::vector<std::uint8_t> bytes)
{
    HidLink link(mouse);
    std::uint32_t version = 0;
    ExchangeHooks hooks;
    const Timing timing;
    MemoryCommands memory(link, hooks, timing);
    return link.findDevice(0x1BCF, 0x08B8, version) && memory.writeStored(offset, bytes);
}

// The editor keeps the state file only while it saves, so commands run meanwhile; its next save keeps both
// what they saved and what it wrote itself.
TEST(EmulatedMouseState, TheEditorTakesInWhatCommandsSavedMeanwhile)
{
    TempDir dir;
    const QString state = dir.path("mouse.bin");
    EmulatedMouse editor(patternImage());
    ASSERT_TRUE(succeeded(editor.attachStateFile(state, EmulatedStateFile::Locking::EachSave)));
    {
        EmulatedMouse command(EmulatedMouse::StoredImage{});
        ASSERT_TRUE(succeeded(command.attachStateFile(state, EmulatedStateFile::Locking::WholeRun)))
            << "the editor does not hold the file between saves";
        ASSERT_TRUE(writeStoredThroughTheWire(command, 200, {0x77}));
        EXPECT_EQ(command.stateFileError(), QString());
    }
    ASSERT_TRUE(writeStoredThroughTheWire(editor, 100, {0xDE}));
    EXPECT_EQ(editor.stateFileError(), QString());
    const QByteArray saved = dir.read("mouse.bin");
    ASSERT_EQ(saved.size(), 2048);
    EXPECT_EQ(std::uint8_t(saved[100]), 0xDE) << "the editor's write";
    EXPECT_EQ(std::uint8_t(saved[200]), 0x77) << "the command's write, saved while the editor ran";
    EXPECT_EQ(std::uint8_t(saved[300]), patternImage()[300]);
    EXPECT_EQ(editor.storedImage()[200], 0x77);
}

} // namespace
} // namespace vkm::test
