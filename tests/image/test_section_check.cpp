/*
 * Runs the section checks on an image split into per-section copies. checkAllSections examines
 * Vendor, User and the three Profile sections in image order, records whether each was valid, and
 * rebuilds invalid ones in place from defaults chosen by the editor state. The inputs are the
 * first default image, altered copies of it, an all-zero image with fresh checksums, and an
 * all-0xFF image. joinImage writes the copies back to see what reaches the image.
 */
#include "image/default_image.h"
#include "image/image_copies.h"
#include "image/section_check.h"
#include "image/section_checksum.h"
#include "image/section_repair.h"
#include "image_bytes.h"

#include <gtest/gtest.h>

namespace vkm {
namespace {

using test::slice;

// The editor state after a read of `image`, with an RGB mouse, package entry 0 and an I2C stored image.
ImageState stateAfterReading(const DeviceImage& image)
{
    ImageState state;
    state.ledType = QStringLiteral("RGB");
    state.packageEntry = 0;
    state.mouseMemoryType = MemoryType::I2C;
    // Checks and repairs act on these copies, so they must be filled before any check runs.
    splitImage(image, state.copies);
    return state;
}

DeviceImage shippedImage()
{
    const auto image = loadDefaultImage(1);
    EXPECT_TRUE(image) << logText(image.message()).toStdString();
    // After a failed load the expectation above reports it, and the tests go on with an all-zero
    // image.
    return image.value_or(DeviceImage{});
}

// Reduces the check results to their valid flags, in section order.
std::array<bool, 5> validity(const std::array<SectionCheck, 5>& checks)
{
    std::array<bool, 5> result{};
    for (std::size_t i = 0; i < checks.size(); ++i)
        result[i] = checks[i].wasValid;
    return result;
}

TEST(SectionCheck, ReportsSectionsInImageOrder)
{
    ImageState state = stateAfterReading(shippedImage());
    const auto checks = checkAllSections(state);
    const Section order[] = {Section::Vendor, Section::User, Section::Profile1, Section::Profile2, Section::Profile3};
    const char* names[] = {"Vendor", "User", "Profile1", "Profile2", "Profile3"};
    for (std::size_t i = 0; i < checks.size(); ++i) {
        EXPECT_EQ(checks[i].section, order[i]);
        EXPECT_STREQ(sectionName(checks[i].section), names[i]);
    }
}

TEST(SectionCheck, AlteredProfile2IsRebuiltWhileOtherProfilesStay)
{
    DeviceImage image = shippedImage();
    // Flipping bit 4 changes the section sum by 16, so the stored checksum no longer matches.
    image[image::Profile2.offset + 5] ^= 0x10; // one code byte changed, old checksum kept
    ImageState state = stateAfterReading(image);

    EXPECT_EQ(validity(checkAllSections(state)), (std::array<bool, 5>{true, true, true, false, true}));

    ProfileSection expected{};
    fillProfileDefaults(expected, state);
    // The rebuilt profile equals a fresh default profile, while the other two keep all 49 bytes,
    // checksum included.
    EXPECT_EQ(state.copies.profiles[1], expected);
    EXPECT_EQ(slice(state.copies.profiles[0], 0, 49), slice(image, image::Profile1.offset, 49));
    EXPECT_EQ(slice(state.copies.profiles[2], 0, 49), slice(image, image::Profile3.offset, 49));
}

TEST(SectionCheck, ValidSectionsAreLeftAloneWhateverTheyHold)
{
    DeviceImage image{}; // zeros are not the defaults, but each section gets a valid checksum
    for (ImageArea area : {image::Vendor, image::User, image::Profile1, image::Profile2, image::Profile3})
        writeSectionChecksum(areaBytes(image, area));
    ImageState state = stateAfterReading(image);

    EXPECT_EQ(validity(checkAllSections(state)), (std::array<bool, 5>{true, true, true, true, true}));
    DeviceImage joined{};
    joinImage(state.copies, joined);
    // No section was rebuilt, so joining the copies reproduces the input byte for byte.
    EXPECT_EQ(joined, image);
}

TEST(SectionCheck, AllFFImageFailsAllFiveAndOtherAreasKeepTheirBytes)
{
    DeviceImage image;
    image.fill(0xFF);
    ImageState state = stateAfterReading(image);

    EXPECT_EQ(validity(checkAllSections(state)), (std::array<bool, 5>{false, false, false, false, false}));

    VendorSection vendor{};
    fillVendorDefaults(vendor, state);
    UserSection user{};
    fillUserDefaults(user, state);
    ProfileSection profile{};
    fillProfileDefaults(profile, state);
    EXPECT_EQ(state.copies.vendor, vendor);
    EXPECT_EQ(state.copies.user, user);
    for (const auto& copy : state.copies.profiles)
        EXPECT_EQ(copy, profile);
    EXPECT_EQ(slice(state.copies.identity, 0, 2), (std::vector<std::uint8_t>{0xFF, 0xFF}));

    DeviceImage joined = image;
    joinImage(state.copies, joined);
    // After the join, every byte from the Reserved area to the image's end still reads 0xFF.
    const auto rest = slice(joined, image::Reserved.offset, image::Size - image::Reserved.offset);
    EXPECT_EQ(rest, std::vector<std::uint8_t>(rest.size(), 0xFF));
}

TEST(SectionCheck, SyncVendorRepairKeepsColoursAndChecksumsThem)
{
    DeviceImage image = shippedImage();
    image[image::Vendor.offset + 20] ^= 0x01;
    ImageState state = stateAfterReading(image);
    // With a Sync LED type, repair keeps the colours at vendor bytes 57 to 110 as the image had
    // them, while the checksum at byte 163 is rewritten to match.
    state.ledType = QStringLiteral("Sync");

    EXPECT_FALSE(checkVendorSection(state));
    EXPECT_EQ(slice(state.copies.vendor, 57, 54), slice(image, 57, 54));
    EXPECT_TRUE(isSectionValid(state.copies.vendor));
    EXPECT_EQ(state.copies.vendor[163], sectionChecksum(state.copies.vendor));
}

TEST(SectionCheck, NoPackageEntryKeepsLedInitAndProfileCodesButChecksumsThem)
{
    DeviceImage image = shippedImage();
    image[image::Vendor.offset + 20] ^= 0x01;
    image[image::Profile3.offset + 2] ^= 0x01;
    ImageState state = stateAfterReading(image);
    // Without a package entry, repair keeps the vendor LED initial values at bytes 40 and 41 and
    // the 48 profile code bytes, yet still writes a matching checksum.
    state.packageEntry = -1;

    EXPECT_EQ(validity(checkAllSections(state)), (std::array<bool, 5>{false, true, true, true, false}));
    EXPECT_EQ(slice(state.copies.vendor, 40, 2), slice(image, 40, 2));
    EXPECT_EQ(slice(state.copies.profiles[2], 0, 48), slice(image, image::Profile3.offset, 48));
    EXPECT_TRUE(isSectionValid(state.copies.vendor));
    EXPECT_TRUE(isSectionValid(state.copies.profiles[2]));
}

} // namespace
} // namespace vkm
