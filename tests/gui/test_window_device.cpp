/*
 * Tests how the main window follows the mouse: start() builds the window, arrive() plugs in the
 * fake mouse with its stored image, and monitor().tick() makes the session poll for devices again.
 * The tests cover starting with no mouse, a checked and read arrival, a refused identity,
 * unplugging, an unrelated device, and the mouse's own DPI and profile buttons.
 */
#include "window_fixture.h"

#include "editor/key_name_sources.h"
#include "image/key_codes.h"
#include "image/section_checksum.h"

namespace vkm::test {
namespace {

class WindowDevice : public WindowTest {};

TEST_F(WindowDevice, StartsOnTheBlockedNoDevicePageFilledFromTheDefaultImage)
{
    start();
    EXPECT_EQ(window->currentPage(), 1);
    EXPECT_TRUE(overlaysShown());
    EXPECT_TRUE(window->session().state().noDevice);
    EXPECT_EQ(keyLabelCaptions().at(0), text(2, "Str210")) << "Profile1 button 1 is the left key";
    EXPECT_EQ(window->size(), QSize(1030, 662)) << "the window takes the background picture's size";
    EXPECT_TRUE(shownMessages.isEmpty());
}

TEST_F(WindowDevice, ArrivingMouseIsCheckedReadAndShown)
{
    auto image = defaultImage();
    // With the game mode marked current, the read is expected to select profile 2.
    image[164] = 0x01; // game mode is current
    const std::uint8_t leftKey[] = {0x01, 0x01, 0x00, 0x00};
    std::copy(std::begin(leftKey), std::end(leftKey), image.begin() + 241); // Profile2 button 1
    // Both edited sections get fresh checksums so the image stays consistent with its checksum
    // bytes.
    writeSectionChecksum(areaBytes(image, image::User));
    writeSectionChecksum(areaBytes(image, image::Profile2));
    mouse.setStoredImage(image);
    start();
    arrive();
    EXPECT_FALSE(overlaysShown());
    EXPECT_FALSE(window->session().state().noDevice);
    EXPECT_EQ(window->session().state().image, image);
    EXPECT_EQ(window->navigation().selected().number, 2);
    EXPECT_EQ(keyLabelCaptions().at(0), text(2, "Str210"));
    EXPECT_EQ(window->session().state().mouseMemoryType, MemoryType::I2C);
    EXPECT_TRUE(shownMessages.isEmpty());
}

TEST_F(WindowDevice, RejectedIdentityIsToldAndWrongReplyStaysSilent)
{
    auto image = defaultImage();
    // Byte 484 is the byte the engineering page's edt_VendorID writes; this value makes the
    // identity check fail.
    image[484] = 0x12;
    mouse.setStoredImage(image);
    start();
    arrive();
    EXPECT_EQ(shownMessages, QStringList{text(2, "Str107")});
    EXPECT_TRUE(overlaysShown()) << "the mouse is not read";
    EXPECT_TRUE(window->session().monitor().isRunning()) << "the monitor runs again after the message";

    shownMessages.clear();
    mouse.unplug();
    window->session().monitor().tick();
    // The unplug message from the tick is dropped so that the next check only sees what the second
    // arrival shows.
    shownMessages.clear();
    mouse.setStoredImage(defaultImage());
    // A device-info reply of the wrong shape leaves the mouse unread without any message.
    mouse.setDeviceInfoReply({0x40, 0x3A, 0xC0});
    arrive();
    EXPECT_TRUE(shownMessages.isEmpty());
    EXPECT_TRUE(overlaysShown());
}

TEST_F(WindowDevice, UnpluggingShowsTheNoDevicePageAndItsMessage)
{
    start();
    arrive();
    mouse.unplug();
    window->session().monitor().tick();
    EXPECT_EQ(shownMessages, QStringList{text(2, "Str100") + "\r\r" + text(2, "Str101")});
    EXPECT_TRUE(overlaysShown());
    EXPECT_TRUE(window->session().state().noDevice);
    EXPECT_EQ(window->session().state().mouseMemoryType, MemoryType::None);
}

TEST_F(WindowDevice, UnrelatedDeviceArrivingAndLeaving)
{
    start();
    arrive();
    mouse.clearFrames();
    // Another device appearing makes the session look for, check and read the mouse again.
    mouse.addUnrelatedDevice(0x046D, 0xC077);
    window->session().monitor().tick();
    ASSERT_FALSE(sentFrames().empty());
    EXPECT_EQ(sentFrames().back(), (FeatureReport{0x40, 0x09, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00}))
        << "the mouse is found, checked and read again";
    mouse.removeUnrelatedDevice();
    window->session().monitor().tick();
    EXPECT_TRUE(shownMessages.isEmpty());
    EXPECT_FALSE(overlaysShown());
}

TEST_F(WindowDevice, DpiButtonOnTheMouseIsNoticed)
{
    start();
    arrive();
    const int before = window->session().currentDpiLevel();
    mouse.pressDpiButton();
    const int reported = mouse.storedImage()[166];
    ASSERT_NE(reported, before);
    // The button press reaches the window only through the event loop, so the test polls until the
    // level matches.
    EXPECT_TRUE(runUntil([&] { return window->session().currentDpiLevel() == reported; }));
}

TEST_F(WindowDevice, ProfileButtonOnTheMouseShowsItsProfile)
{
    start();
    arrive();
    mouse.pressProfileButton(); // office -> game
    EXPECT_TRUE(runUntil([&] { return window->navigation().selected().number == 2; }));
    AppState& state = window->session().state();
    const KeyNameSourceLists sources(state);
    // With 12 keys per profile, index 13 is profile 2's second key and index 1 is profile 1's.
    EXPECT_EQ(keyLabelCaptions().at(1), keyCodeName(state.keyCodeTexts[13], state, sources.view()))
        << "the key labels name Profile2's buttons";
    EXPECT_NE(keyLabelCaptions().at(1), keyCodeName(state.keyCodeTexts[1], state, sources.view()));
}

} // namespace
} // namespace vkm::test
