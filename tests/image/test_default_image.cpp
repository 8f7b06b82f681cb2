/*
 * Checks the three shipped default images and the header read from them. The images must be
 * identical, hold known bytes at fixed offsets, pass every section check for each LED type, and
 * come back unchanged from a split and join. The patch header is rebuilt from the patch code and
 * compared with the shipped one. The fire macro names and records are rebuilt byte by byte from a
 * pattern. Loading errors are checked by file number and by byte count, where only exactly 2048
 * bytes are accepted.
 */
#include "image/default_image.h"
#include "image/image_copies.h"
#include "image/patch_header.h"
#include "image/section_check.h"
#include "image/section_checksum.h"
#include "image_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace vkm {
namespace {

using test::hexBytes;
using test::slice;

// Uses EXPECT rather than ASSERT, so a load failure is reported with its logged message and the
// test still goes on with a default-constructed image.
DeviceImage loadShipped(int number)
{
    const auto image = loadDefaultImage(number);
    EXPECT_TRUE(image) << logText(image.message()).toStdString();
    return image.value_or(DeviceImage{});
}

std::vector<std::uint8_t> repeated(std::uint8_t value, std::size_t count)
{
    return std::vector<std::uint8_t>(count, value);
}

TEST(DefaultImage, ThreeIdenticalImages)
{
    const DeviceImage first = loadShipped(1);
    EXPECT_EQ(loadShipped(2), first);
    EXPECT_EQ(loadShipped(3), first);
}

TEST(DefaultImage, HoldsTheShippedValues)
{
    const DeviceImage image = loadShipped(1);
    const struct {
        std::size_t offset;
        std::vector<std::uint8_t> bytes;
    } rows[] = {
        {0, hexBytes("1B CF 08 B8 BF FF 7F FF AF")},
        {9, hexBytes("20 35 29 10 30 1A 00 00 45 02 EF 10 EF 10 EF 10 FF 10 50 03 01 02 48 96 FA 20 1E 02 01 20 00"
                     "1C 1A")},
        {42, hexBytes("3F 05 63 98 BA 0A 01 00 80 00 00 64 01 2C 08")},
        {111, hexBytes("48 49 44 20 47 61 6D 69 6E 67 20 4D 6F 75 73 65")}, // "HID Gaming Mouse"
        {127, repeated(0x00, 12)},
        {139, hexBytes("07 D1 F0 20")},
        {143, repeated(0x00, 20)},
        {163, hexBytes("3F 00 04 03 00")},
        {168, repeated(0x00, 14)},
        {182, hexBytes("FF")},
        {183, repeated(0x00, 8)},
        {191, hexBytes("5C")},
        {192, hexBytes("01010000 01080000 0691003C 01020000 01100000 08000000"
                       "01040000 09000008 08000000 08000000 0E000000 08000000 6C")},
        {241, hexBytes("1006A0FF 0B120108 0A000000 01020000 0B110108 09010000"
                       "01040000 0B100108 09020000 08000000 0E000000 08000000 33")},
        {290, hexBytes("01010000 01080000 0691003C 01020000 01100000 02080700"
                       "01040000 09000008 08000000 00000000 00000000 00000000 7B")},
        {339, repeated(0xFF, 145)},
        {484, hexBytes("FF FF 01 00 3C 02 00 3C 04 00 3C E0")},
        {496, repeated(0x00, 512)},
        {1008, hexBytes("04 00 02 00 00 1A 26 1A FF FF FF FF FF FF FF FF")},
        {2016, repeated(0xFF, 32)},
    };
    // The rows run back to back from 0 to 56, from 111 to 1023, and from 2016 to 2047. For
    // instance, the row at 192 holds 12 groups of four plus one byte, 49 in all, so it ends where
    // the row at 241 starts.
    for (const auto& row : rows)
        EXPECT_EQ(slice(image, row.offset, row.bytes.size()), row.bytes) << "offset " << row.offset;
}

TEST(DefaultImage, PassesAllFiveChecksUnchanged)
{
    const DeviceImage image = loadShipped(1);
    // Each LED type, the empty one included, gets a fresh state, because splitImage and the checks
    // work on state.copies.
    for (const char* ledType : {"RGB", "Sync", "NT", ""}) {
        ImageState state;
        state.ledType = QString::fromLatin1(ledType);
        state.packageEntry = 0;
        state.mouseMemoryType = MemoryType::I2C;
        splitImage(image, state.copies);
        for (const SectionCheck& check : checkAllSections(state))
            EXPECT_TRUE(check.wasValid) << sectionName(check.section) << " with " << ledType;
        // Joining the copies back after the checks must give the image byte for byte.
        DeviceImage joined = image;
        joinImage(state.copies, joined);
        EXPECT_EQ(joined, image) << ledType;
    }
}

TEST(DefaultImage, PatchHeaderMatchesItsCode)
{
    const DeviceImage image = loadShipped(1);
    ImageCopies copies;
    splitImage(image, copies);
    EXPECT_EQ(patchChecksum(copies.patchCode), 0x261A);
    const PatchHeaderBuffer shipped = copies.patchHeader;
    // The shipped header is kept aside, the header is rebuilt in place from the patch code, and
    // both must be equal.
    buildPatchHeader(copies.patchHeader, copies.patchCode);
    EXPECT_EQ(copies.patchHeader, shipped);
}

TEST(DefaultImage, FireMacroNamesAndRecords)
{
    const DeviceImage image = loadShipped(1);
    for (int n = 1; n <= 10; ++n) {
        const std::string name = "Macro" + std::to_string(n);
        std::vector<std::uint8_t> field(16, 0x00);
        // Character i lands at index 2i+1 of a 16-byte field. Macro10, with seven characters,
        // fills 14 bytes and leaves two zeros, and field 3 starts at 1536 + 32 = 1568.
        for (std::size_t i = 0; i < name.size(); ++i)
            field[2 * i + 1] = static_cast<std::uint8_t>(name[i]); // UTF-16, high byte first
        EXPECT_EQ(slice(image, 1536 + 16 * (n - 1), 16), field) << name;
    }

    // Records 1 and 3..10: A1, FE 00 t1, FD 00, 04 00 y, FE 00 t2, FC, 21, FE 00 28, then zeros.
    const struct {
        int record;
        std::uint8_t t1, y, t2;
    } timings[] = {{1, 40, 5, 50},  {3, 24, 4, 40}, {4, 24, 4, 30},  {5, 24, 4, 40},  {6, 24, 5, 40},
                   {7, 24, 18, 40}, {8, 40, 5, 10}, {9, 40, 18, 20}, {10, 40, 32, 30}};
    // Records are 32 bytes from 1696, so record 10 starts at 1696 + 288 = 1984 and ends at 2015,
    // just before the 0xFF run checked at 2016.
    for (const auto& t : timings) {
        std::vector<std::uint8_t> record{0xA1, 0xFE, 0x00, t.t1, 0xFD, 0x00, 0x04, 0x00, t.y,
                                         0xFE, 0x00, t.t2, 0xFC, 0x21, 0xFE, 0x00, 0x28};
        record.resize(32, 0x00);
        EXPECT_EQ(slice(image, 1696 + 32 * (t.record - 1), 32), record) << "record " << t.record;
    }
    // Record 2, at 1696 + 32 = 1728, does not follow the pattern of the others and is checked on
    // its own.
    auto record2 = hexBytes("FD 00 A1 FE 00 01 21 FE 00 01 04 00 03 FE 00 01 FC");
    record2.resize(32, 0x00);
    EXPECT_EQ(slice(image, 1728, 32), record2);
}

TEST(DefaultHeader, ComesFromTheFirstDefaultImage)
{
    const auto header = loadDefaultHeader();
    ASSERT_TRUE(header) << logText(header.message()).toStdString();
    // These match the first four shipped bytes, 1B CF and 08 B8.
    EXPECT_EQ(header->vendorId, 0x1BCFu);
    EXPECT_EQ(header->productId, 0x08B8u);
    EXPECT_EQ(header->configuredMemoryType, MemoryType::I2C);
    EXPECT_EQ(header->pairA, (CodePair{0xFF, 0xFF}));
}

TEST(DefaultHeader, WithoutTheI2CMarkerItIsFlashWithoutPairA)
{
    DeviceImage image = loadShipped(1);
    image[484] = 0x12;
    image[485] = 0x34;
    // A span views the image instead of copying it, so the later change to byte 495 is seen by the
    // second read.
    const auto first = std::span<const std::uint8_t>(image).first<DefaultHeaderLength>();

    EXPECT_EQ(readDefaultHeader(first).pairA, (CodePair{0x12, 0x34}));
    // Byte 495 ships as E0, the last byte of the row checked at 484. With E1 the header reads as
    // Flash, and pair A reads as zeros even though bytes 484 and 485 still hold 12 34.
    image[495] = 0xE1;
    const DefaultHeader flash = readDefaultHeader(first);
    EXPECT_EQ(flash.configuredMemoryType, MemoryType::Flash);
    EXPECT_EQ(flash.pairA, (CodePair{0, 0}));
    EXPECT_EQ(flash.vendorId, 0x1BCFu);
}

TEST(DefaultImage, MissingOrWrongSizeIsAnError)
{
    // Numbers 0 and 4 lie outside the three shipped images, and the message must name the file
    // asked for.
    for (int number : {0, 4}) {
        const Result<DeviceImage> missing = loadDefaultImage(number);
        EXPECT_FALSE(missing);
        const QString said = logText(missing.message());
        EXPECT_TRUE(said.contains(defaultImageName(number))) << said.toStdString();
    }

    // Any 2048 bytes are accepted whatever they hold. One byte short or over fails, and the
    // message gives the name passed in and both counts.
    const Result<DeviceImage> partial = imageFromBytes(QByteArray(2047, '\0'), QStringLiteral("VKM4207xData_Cfg1"));
    EXPECT_FALSE(partial);
    EXPECT_EQ(logText(partial.message()), QStringLiteral("VKM4207xData_Cfg1 holds 2047 bytes instead of 2048"));
    EXPECT_FALSE(imageFromBytes(QByteArray(2049, '\0'), QStringLiteral("x")));
    EXPECT_TRUE(imageFromBytes(QByteArray(2048, '\x5A'), QStringLiteral("x")));
}

} // namespace
} // namespace vkm
