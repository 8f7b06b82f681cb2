/*
 * Checks how button codes and fire keys are read from a raw device image. imageKeyCodeTexts gives
 * each 4-byte code as eight uppercase hex digits, in the order Profile1, Profile2 and Profile3
 * buttons, then the combo slots. imageFireKeys decodes three repeat and delay pairs from the
 * identity block. The last test requires a name for every code of each default image under each of
 * the three sets.
 */
#include "image/default_image.h"
#include "image/image_key_codes.h"
#include "image/image_state.h"
#include "image/key_codes.h"

#include <gtest/gtest.h>

namespace vkm {
namespace {

TEST(ImageKeyCodeTexts, ReadsTheProfileButtonsThenTheComboSlots)
{
    DeviceImage image{};
    // Writes one 4-byte code at an absolute image offset; with buttons 4 bytes apart, button 12 of
    // a profile sits 44 bytes after button 1.
    const auto place = [&image](std::size_t offset, std::array<std::uint8_t, 4> code) {
        std::copy(code.begin(), code.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
    };
    place(192, {0x01, 0x01, 0x00, 0x00});      // Profile1 button 1
    place(192 + 44, {0x02, 0x0A, 0xB0, 0xC0}); // Profile1 button 12
    place(241, {0x07, 0x81, 0x00, 0x00});      // Profile2 button 1
    place(290 + 44, {0x10, 0x02, 0x00, 0x00}); // Profile3 button 12
    // Combo slots start at 127, 4 bytes apart, so slot 9 lands at 127 + 32 = 159 and becomes text
    // 44, after the 36 profile button texts.
    place(127, {0x0E, 0x00, 0x00, 0x00});      // combo slot 1
    place(159, {0xFF, 0xEE, 0xDD, 0xCC});      // combo slot 9

    const auto texts = imageKeyCodeTexts(image);
    EXPECT_EQ(texts[0], "01010000");
    EXPECT_EQ(texts[11], "020AB0C0");
    EXPECT_EQ(texts[12], "07810000");
    EXPECT_EQ(texts[35], "10020000");
    EXPECT_EQ(texts[36], "0E000000");
    EXPECT_EQ(texts[44], "FFEEDDCC");
    EXPECT_EQ(texts[1], "00000000");
}

TEST(ImageFireKeys, ReadsRepeatAndDelayFromTheIdentityBlock)
{
    DeviceImage image{};
    // From byte 2, each fire key takes three bytes: a repeat count stored minus one, then a
    // high-byte-first delay. For example, 0x0E then 0x0F 0xFE give repeat 15 and delay 4094, and
    // 0xFF gives repeat 256.
    const std::uint8_t identity[] = {0x12, 0x34, 0x01, 0x00, 0x3C, 0x0E, 0x0F, 0xFE, 0xFF, 0xFF, 0xFF, 0xE0};
    std::copy(std::begin(identity), std::end(identity), image.begin() + 484);
    const auto fireKeys = imageFireKeys(image);
    EXPECT_EQ(fireKeys[0].repeat, 2);
    EXPECT_EQ(fireKeys[0].delay, 60);
    EXPECT_EQ(fireKeys[1].repeat, 15);
    EXPECT_EQ(fireKeys[1].delay, 4094);
    EXPECT_EQ(fireKeys[2].repeat, 256);
    EXPECT_EQ(fireKeys[2].delay, 0xFFFF);
}

// With the default fire keys and no script file, every code the default images carry has a name.
TEST(ImageKeyCodeTexts, EveryCodeOfTheDefaultImagesIsNamedInEverySet)
{
    for (int number = 1; number <= DefaultImageCount; ++number) {
        const Result<DeviceImage> image = loadDefaultImage(number);
        ASSERT_TRUE(image) << logText(image.message()).toStdString();
        for (int set = 1; set <= 3; ++set) {
            ImageState state;
            state.setNumber = set;
            for (const QString& code : imageKeyCodeTexts(*image))
                EXPECT_FALSE(keyCodeName(code, state, {}).isEmpty())
                    << "image " << number << " set " << set << " code " << code.toStdString();
        }
    }
}

} // namespace
} // namespace vkm
