#include "editor/read_back.h"

#include "device/emulated_mouse.h"
#include "image/default_image.h"
#include "image/key_codes.h"

#include <gtest/gtest.h>

namespace vkm {
namespace {

DeviceImage defaultImage()
{
    QString error;
    const auto image = loadDefaultImage(1, &error);
    EXPECT_TRUE(image) << error.toStdString();
    return image.value_or(DeviceImage{});
}

TEST(ReadBack, FillAndKeyCodeTextsFollowTheImage)
{
    AppState state;
    state.image = defaultImage();
    fillEditorFromImage(state);
    rebuildKeyCodeTexts(state);
    EXPECT_EQ(state.keyCodeTexts[0], "01010000");  // Profile1 button 1
    EXPECT_EQ(state.keyCodeTexts[12], "1006A0FF"); // Profile2 button 1
    EXPECT_EQ(state.keyCodeTexts[35], "00000000"); // Profile3 button 12
    EXPECT_EQ(state.keyCodeTexts[39], "07D1F020"); // combination key 4
    EXPECT_EQ(state.copies.identity[11], 0xE0);
    EXPECT_EQ(patchChecksumText(state), "261A");
}

// The key menu's fire keys carry what the mouse stores (2/60, 3/60, 5/60 in the shipped image), not the
// built-in 2/60, 4/120, 8/200, so a fire key chosen from the menu is named after its fire key.
TEST(ReadBack, TheFillTakesTheFireKeysFromTheIdentityBlock)
{
    AppState state;
    state.image = defaultImage();
    state.image[492] = 0x0E; // fire key 3 repeats 15 times
    fillEditorFromImage(state);
    EXPECT_EQ(MenuTagToKeyCode(2100, state), "0691003C") << "fire key 1 continues, as its button's code says";
    EXPECT_EQ(MenuTagToKeyCode(2101, state), "0612003C");
    EXPECT_EQ(MenuTagToKeyCode(2102, state), "061E003C");
}

TEST(ReadBack, RepairsStayInTheCopiesAndTheTextsShowThem)
{
    AppState state;
    state.packageEntry = 1;
    state.image = defaultImage();
    state.image[241] = 0x11; // Profile2 button 1 altered, checksum left as it was
    const DeviceImage asRead = state.image;
    fillEditorFromImage(state);
    rebuildKeyCodeTexts(state);
    EXPECT_EQ(state.keyCodeTexts[12], "01010000") << "Profile2 shows its repair defaults";
    EXPECT_EQ(state.keyCodeTexts[0], "01010000");
    EXPECT_EQ(state.keyCodeTexts[1], "01080000") << "Profile1 stays as read";
    EXPECT_EQ(state.image, asRead) << "the image buffer keeps what the mouse holds";
}

TEST(ReadBack, ReadsTheWholeImageOfAnI2CMouseWithTheLoadingWindowShown)
{
    struct Hooks : ExchangeHooks {
        int shown = 0;
        void showLoading() override { ++shown; }
    } hooks;
    EmulatedMouse mouse(defaultImage());
    HidLink link(mouse);
    Timing timing;
    MemoryCommands memory(link, hooks, timing);
    std::uint32_t version = 0;
    ASSERT_TRUE(link.HidFindDevice(0x1BCF, 0x08B8, version));

    AppState state;
    EXPECT_FALSE(readMouseIntoEditor(state, memory)) << "not checked as an I2C mouse yet";
    EXPECT_EQ(hooks.shown, 0);

    state.mouseMemoryType = MemoryType::I2C;
    mouse.clearFrames();
    ASSERT_TRUE(readMouseIntoEditor(state, memory));
    EXPECT_EQ(hooks.shown, 293);
    EXPECT_EQ(mouse.frames().size(), 1u + 293u);
    EXPECT_EQ(state.image, defaultImage());
    EXPECT_EQ(state.copies.vendor[0], 0x1B);
}

} // namespace
} // namespace vkm
