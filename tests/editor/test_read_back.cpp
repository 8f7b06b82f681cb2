#include "editor/read_back.h"

#include "device/emulated_mouse.h"
#include "image/default_image.h"
#include "image/key_codes.h"

#include <functional>

#include <gtest/gtest.h>

namespace vkm {
namespace {

DeviceImage defaultImage()
{
    const auto image = loadDefaultImage(1);
    EXPECT_TRUE(image) << logText(image.message()).toStdString();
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
    EXPECT_EQ(keyCodeOfMenuTag(2100, state), "0691003C") << "fire key 1 continues, as its button's code says";
    EXPECT_EQ(keyCodeOfMenuTag(2101, state), "0612003C");
    EXPECT_EQ(keyCodeOfMenuTag(2102, state), "061E003C");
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

// With no package entry a corrupted Profile section would keep its codes and the next profile commit would
// give them a valid checksum; the entry comes from the image itself (Vendor byte 5, bit 7).
TEST(ReadBack, ThePackageEntryComesFromTheImageSoAProfileRepairAlwaysRestoresCodes)
{
    for (const std::uint8_t byte5 : {std::uint8_t(0xFF), std::uint8_t(0x3F)}) {
        SCOPED_TRACE(int(byte5));
        AppState state; // as in vkm-ctl or a fresh window: no entry chosen yet
        ASSERT_EQ(state.packageEntry, -1);
        state.image = defaultImage();
        state.image[5] = byte5;
        state.image[163] = 0; // Vendor checksum refreshed below
        unsigned sum = 0;
        for (int i = 0; i < 163; ++i)
            sum += state.image[std::size_t(i)];
        state.image[163] = std::uint8_t((sum & 0xFF) ^ 0x5A);
        state.image[200] = 0xAB; // Profile1 button 3 corrupted, checksum left as it was
        const auto checks = fillEditorFromImage(state);
        EXPECT_EQ(state.packageEntry, byte5 >> 7);
        EXPECT_TRUE(checks[0].wasValid);
        EXPECT_FALSE(checks[2].wasValid);
        rebuildKeyCodeTexts(state);
        EXPECT_EQ(state.keyCodeTexts[2], "06120010") << "the repair default, not the corrupted code";
    }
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
    ASSERT_TRUE(link.findDevice(0x1BCF, 0x08B8, version));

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

// A reply that is refused, short or long leaves a hole in the image: the read fails and the editor keeps
// what it had, instead of showing repair defaults as if the mouse held them.
TEST(ReadBack, AReadWithABadReplyLeavesTheEditorAsItWas)
{
    const std::function<void(EmulatedMouse&)> faults[] = {
        [](EmulatedMouse& m) { m.refuseFetchesAfter(100); },
        [](EmulatedMouse& m) { m.answerFetchesWithLength(5, 100); },
        [](EmulatedMouse& m) { m.answerFetchesWithLength(12, 100); },
        [](EmulatedMouse& m) { m.vanishAfterReports(100); },
    };
    for (const auto& fault : faults) {
        ExchangeHooks hooks;
        EmulatedMouse mouse(defaultImage());
        HidLink link(mouse);
        Timing timing;
        MemoryCommands memory(link, hooks, timing);
        std::uint32_t version = 0;
        ASSERT_TRUE(link.findDevice(0x1BCF, 0x08B8, version));
        fault(mouse);
        AppState state;
        state.mouseMemoryType = MemoryType::I2C;
        const DeviceImage before = state.image;
        EXPECT_FALSE(readMouseIntoEditor(state, memory));
        EXPECT_EQ(state.image, before);
        EXPECT_FALSE(link.lastFailure().isEmpty());
    }
}

} // namespace
} // namespace vkm
