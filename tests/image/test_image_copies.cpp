/*
 * Checks that splitting an image copies each named area into its own buffer. It also checks that
 * joining the buffers back writes every area but leaves the unused range untouched.
 */
#include "image/image_copies.h"
#include "image_bytes.h"

#include <gtest/gtest.h>

namespace vkm {
namespace {

using test::slice;

DeviceImage numberedImage()
{
    DeviceImage image;
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    return image;
}

TEST(ImageCopies, SplitCopiesEachAreaToItsBuffer)
{
    const DeviceImage image = numberedImage();
    ImageCopies copies;
    splitImage(image, copies);

    const struct {
        const char* name;
        std::span<const std::uint8_t> copy;
        ImageArea area;
    } cases[] = {
        {"vendor", copies.vendor, image::Vendor},
        {"user", copies.user, image::User},
        {"profile1", copies.profiles[0], image::Profile1},
        {"profile2", copies.profiles[1], image::Profile2},
        {"profile3", copies.profiles[2], image::Profile3},
        {"reserved", copies.reserved, image::Reserved},
        {"identity", copies.identity, image::Identity},
        {"macro area", copies.macroArea, image::MacroArea},
        {"patch header", copies.patchHeader, image::PatchHeader},
        {"patch code", copies.patchCode, image::PatchCode},
        {"fire area", copies.fireArea, image::FireArea},
    };
    for (const auto& c : cases)
        EXPECT_EQ(slice(c.copy, 0, c.area.length), slice(image, c.area.offset, c.area.length)) << c.name;
}

TEST(ImageCopies, JoinRestoresEveryAreaAndLeavesTheUnusedRange)
{
    const DeviceImage image = numberedImage();
    ImageCopies copies;
    splitImage(image, copies);

    DeviceImage joined;
    // The 0xAA fill marks the bytes join does not write. The expected image therefore has 0xAA
    // only in the unused range.
    joined.fill(0xAA);
    joinImage(copies, joined);

    DeviceImage expected = image;
    std::ranges::fill(areaBytes(expected, image::Unused), 0xAA);
    EXPECT_EQ(joined, expected);
}

} // namespace
} // namespace vkm
