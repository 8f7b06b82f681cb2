#include "emulated_fixture.h"

#include "support/temp_dir.h"

#include <QFile>

namespace vkm::test {
namespace {

class EmulatedMouseBehaviour : public EmulatedMouseTest {};

TEST_F(EmulatedMouseBehaviour, RestartVanishesThenReturnsWithLiveConfigurationReloaded)
{
    ASSERT_TRUE(connect());
    std::array<std::uint8_t, 1> one{0x77};
    ASSERT_TRUE(memory.WriteLiveBytes(10, 0x77, 0, 0, 1));
    EXPECT_EQ(mouse.liveConfiguration()[10], 0x77);

    mouse.setRestartDelay(std::chrono::milliseconds(0));
    ASSERT_TRUE(link.SendCommand({0x0E}));
    EXPECT_FALSE(link.SendCommand({0x0D})) << "old handles die with the restart";
    EXPECT_EQ(link.HidCountInterfaces(), 1) << "back after the delay";
    ASSERT_TRUE(connect());
    EXPECT_EQ(mouse.liveConfiguration()[10], patternImage()[10]);
    EXPECT_TRUE(memory.ReadStored(10, one));
}

TEST_F(EmulatedMouseBehaviour, StaysAwayDuringTheRestartDelay)
{
    ASSERT_TRUE(connect());
    mouse.setRestartDelay(std::chrono::hours(1));
    link.SendCommand({0x0E});
    EXPECT_EQ(link.HidCountInterfaces(), 0);
    EXPECT_FALSE(mouse.present());
}

TEST_F(EmulatedMouseBehaviour, VanishesAfterTheGivenNumberOfReports)
{
    ASSERT_TRUE(connect());
    mouse.vanishAfterReports(3);
    std::vector<std::uint8_t> destination(28);
    EXPECT_TRUE(memory.ReadStored(0, destination)); // the command went out; fetches after the loss fail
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

TEST(EmulatedMouseState, StateFileKeepsTheStoredImageBetweenRuns)
{
    TempDir dir;
    const QString state = dir.path("mouse.bin");
    {
        EmulatedMouse mouse(patternImage());
        QString error;
        ASSERT_TRUE(mouse.attachStateFile(state, &error)) << error.toStdString();
        HidLink link(mouse);
        std::uint32_t version = 0;
        ASSERT_TRUE(link.HidFindDevice(0x1BCF, 0x08B8, version));
        ExchangeHooks hooks;
        Timing timing;
        MemoryCommands memory(link, hooks, timing);
        ASSERT_TRUE(memory.WriteStored(100, std::vector<std::uint8_t>{0xDE, 0xAD}));
    }
    EmulatedMouse::StoredImage blank{};
    EmulatedMouse again(blank);
    QString error;
    ASSERT_TRUE(again.attachStateFile(state, &error));
    EXPECT_EQ(again.storedImage()[100], 0xDE);
    EXPECT_EQ(again.storedImage()[0], patternImage()[0]);

    dir.write("short.bin", QByteArray(100, 0));
    EXPECT_FALSE(again.attachStateFile(dir.path("short.bin"), &error));
    EXPECT_TRUE(error.contains("100 bytes")) << error.toStdString();
}

} // namespace
} // namespace vkm::test
