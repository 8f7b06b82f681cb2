#include "window_fixture.h"

#include "gui/skin.h"
#include "image/section_checksum.h"

namespace vkm::test {
namespace {

constexpr std::size_t Slot2 = 131; // combo slot 2 (image offset)
constexpr std::size_t Slot4 = 139;
constexpr std::size_t VendorPieces = 55; // the Vendor section in 3-byte live writes

class WindowCombo : public WindowTest {
protected:
    // The mouse read with `image`, the main page of profile 1 shown, no frames yet. The shipped layouts hide the
    // combo keys (ComboKey<n>_Enable=0); they are shown here as a layout enabling them shows them.
    void readMouse(const DeviceImage& image)
    {
        mouse.setStoredImage(image);
        start(2);
        arrive();
        showComboKeys();
        mouse.clearFrames();
    }

    void showComboKeys()
    {
        for (int combo = 1; combo <= 8; ++combo) {
            control(QStringLiteral("IB_ComboKey%1").arg(combo))->show();
            control(QStringLiteral("Img_ComboKey%1").arg(combo))->show();
        }
    }

    // Which of Img_ComboKey1..8 show the ticked picture.
    std::vector<int> tickedComboKeys()
    {
        std::vector<int> ticked;
        const QImage on = skinPicture(QStringLiteral("CbS_E")).toImage();
        for (int combo = 1; combo <= 8; ++combo)
            if (control<QLabel>(QStringLiteral("Img_ComboKey%1").arg(combo))->pixmap().toImage() == on)
                ticked.push_back(combo);
        return ticked;
    }

    QByteArray stored(std::size_t offset, int count)
    {
        const DeviceImage image = mouse.storedImage();
        return QByteArray(reinterpret_cast<const char*>(image.data() + offset), count);
    }

    // Byte 4 of key `key` (1..12) of profile `profile` (1..3).
    static std::size_t maskOffset(int profile, int key)
    {
        return image::Profiles[std::size_t(profile - 1)].offset + 4 * std::size_t(key - 1) + 3;
    }
};

TEST_F(WindowCombo, ReadBackShowsTheCombosOfTheImage)
{
    // The shipped image: the game-mode switch in slot 4 on the DPI loop keys (mask 0x08), and on the fire macro
    // keys of profile 2 as well.
    readMouse(defaultImage());
    EXPECT_EQ(tickedComboKeys(), (std::vector<int>{3, 8}));

    // Slot 4 = 07D1F020 with the mask 0x08 on the middle keys instead.
    DeviceImage middle = defaultImage();
    ASSERT_EQ(QByteArray(reinterpret_cast<const char*>(middle.data() + Slot4), 4), QByteArray::fromHex("07D1F020"));
    for (const auto& [profile, key] : {std::pair{1, 8}, std::pair{3, 8}})
        middle[maskOffset(profile, key)] = 0x00; // DPI loop
    for (const auto& [profile, key] : {std::pair{1, 7}, std::pair{2, 7}, std::pair{3, 7}})
        middle[maskOffset(profile, key)] = 0x08; // middle
    for (const ImageArea& area : image::Profiles)
        writeSectionChecksum(areaBytes(middle, area));
    window.reset();
    mouse.unplug();
    readMouse(middle);
    EXPECT_EQ(tickedComboKeys(), (std::vector<int>{2, 8}));
}

// IB_ComboKey6 takes slot 2 from the LED-mode step of IB_ComboKey1: the switch code goes there and the backward
// keys keep mask 0x02 for it.
TEST_F(WindowCombo, BackwardSwitchMovesIntoSlotTwoAndTurnsTheLedStepOff)
{
    readMouse(defaultImage());
    click(QStringLiteral("IB_ComboKey1"));
    EXPECT_EQ(tickedComboKeys(), (std::vector<int>{1, 3, 8}));
    EXPECT_EQ(stored(Slot2, 4), QByteArray::fromHex("0E000000"));
    mouse.clearFrames();

    click(QStringLiteral("IB_ComboKey6"));
    EXPECT_EQ(tickedComboKeys(), (std::vector<int>{6, 8}));
    const std::vector<FeatureReport> sent = sentFrames();
    ASSERT_EQ(sent.size(), VendorPieces + 25u) << "the whole Vendor section live, then the profile commit";
    EXPECT_EQ(sent[43], (FeatureReport{0x40, 0x05, 0x00, 129, 0x00, 0x00, 0x07, 3}));
    EXPECT_EQ(sent[44], (FeatureReport{0x40, 0x05, 0x00, 132, 0xD1, 0xF0, 0x20, 3}));
    EXPECT_EQ(sent[46], (FeatureReport{0x40, 0x05, 0x00, 138, 0x00, 0x00, 0x00, 3})) << "slot 4 cleared";
    EXPECT_EQ(sent[54][3], 162);
    EXPECT_EQ(sent[54][7], 2) << "the checksum ends the section";
    EXPECT_EQ(sent[VendorPieces], (FeatureReport{0x40, 0x07, 0x00, 0xC0, 0x00, 0x93, 0x00, 0x00}));

    EXPECT_EQ(stored(Slot2, 4), QByteArray::fromHex("07D1F020"));
    EXPECT_EQ(stored(Slot4, 4), QByteArray::fromHex("00000000"));
    EXPECT_TRUE(isSectionValid(areaBytes(mouse.storedImage(), image::Vendor)));
    for (int profile : {1, 3}) {
        EXPECT_EQ(stored(maskOffset(profile, 2) - 3, 4), QByteArray::fromHex("01080002")) << "backward";
        EXPECT_EQ(stored(maskOffset(profile, 8), 1), QByteArray::fromHex("00")) << "DPI loop";
    }
    EXPECT_EQ(stored(maskOffset(2, 2) - 3, 4), QByteArray::fromHex("0B120102")) << "a fire macro key follows slot 2";
    EXPECT_TRUE(shownMessages.isEmpty());
}

TEST_F(WindowCombo, ToggleOfAButtonTheProfileLacksDoesNothing)
{
    readMouse(defaultImage());
    const DeviceImage before = mouse.storedImage();
    click(QStringLiteral("IB_ComboKey4")); // DPI up: profile 1 has none
    EXPECT_TRUE(sentFrames().empty());
    EXPECT_TRUE(shownMessages.isEmpty());
    EXPECT_EQ(tickedComboKeys(), (std::vector<int>{3, 8}));
    EXPECT_EQ(mouse.storedImage(), before);

    clickBar("Switch"); // profile 2 has a DPI up key
    showComboKeys();
    click(QStringLiteral("IB_ComboKey4"));
    EXPECT_EQ(tickedComboKeys(), (std::vector<int>{4, 8}));
    EXPECT_EQ(stored(maskOffset(2, 6) - 3, 4), QByteArray::fromHex("09010008"));
    EXPECT_EQ(stored(Slot4, 4), QByteArray::fromHex("07D1F020"));
}

} // namespace
} // namespace vkm::test
