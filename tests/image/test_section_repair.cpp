/*
 * Checks the default rules that rebuild each section from the editor state. The LED type, package
 * entry and mouse memory type choose which bytes the vendor, user, profile and identity defaults
 * write. Each buffer starts filled with a sentinel so that untouched bytes stay visible. Vendor,
 * user and profile sections must end with a checksum that is valid over the bytes finally kept.
 */
#include "image/section_checksum.h"
#include "image/section_repair.h"
#include "image_bytes.h"

#include <gtest/gtest.h>

namespace vkm {
namespace {

using test::hexBytes;
using test::slice;

constexpr std::uint8_t Sentinel = 0xEE; // marks bytes a rule must leave as they were

// Builds an editor state with just the three fields these tests vary.
ImageState stateWith(const char* ledType, int packageEntry, MemoryType mouseMemoryType)
{
    ImageState state;
    state.ledType = QString::fromLatin1(ledType);
    state.packageEntry = packageEntry;
    state.mouseMemoryType = mouseMemoryType;
    return state;
}

template <std::size_t N> Bytes<N> sentinelBuffer()
{
    Bytes<N> buffer;
    buffer.fill(Sentinel);
    return buffer;
}

TEST(VendorDefaults, RgbPackage0I2CRebuildsTheWholeSection)
{
    // The full 164-byte vendor section for RGB, package entry 0 and an I2C mouse, ending with
    // checksum 0x36; every sentinel byte is overwritten.
    const auto expected = hexBytes("1B CF 08 B8 BF FF 7F 7F AF 20 35 29 10 30 1A 00"
                                   "00 45 02 EF 10 EF 10 EF 10 FF 10 50 03 01 02 48"
                                   "96 FA 20 1E 02 01 20 00 06 87 3F 03 64 98 00 00"
                                   "01 00 80 00 00 64 00 64 08 FF 00 00 FF 80 00 FF"
                                   "FF 00 00 FF 00 00 00 FF 00 FF 80 00 FF FF 80 00"
                                   "FF FF 00 FF FF FF FF 00 FF 00 FF FF 00 FF 80 00"
                                   "FF 00 00 FF 00 80 FF 00 FF 80 00 FF 00 00 FF 48"
                                   "49 44 20 47 61 6D 69 6E 67 20 6D 6F 75 73 65 00"
                                   "00 00 00 00 00 00 00 08 01 00 00 00 00 00 00 00"
                                   "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                                   "00 00 00 36");
    auto vendor = sentinelBuffer<164>();
    fillVendorDefaults(vendor, stateWith("RGB", 0, MemoryType::I2C));
    EXPECT_EQ(slice(vendor, 0, 164), expected);
}

struct LedTypeCase {
    const char* ledType;
    const char* controlBits;    // bytes 5..7
    std::uint8_t effectEnables; // byte 42
    const char* breathing;      // bytes 48..56
    bool coloursRebuilt;        // bytes 57..110
    std::uint8_t userLedMode;   // User byte 1
};

// An empty or lower-case LED type produces exactly the RGB bytes.
const LedTypeCase LedTypeCases[] = {
    {"RGB", "FF 7F 7F", 0x3F, "01 00 80 00 00 64 00 64 08", true, 0x05},
    {"Sync", "3F 7F BF", 0x07, "00 00 00 FF 00 64 01 2C 0A", false, 0x41},
    {"NT", "3F 7F CF", 0x37, "00 00 00 FF 00 64 00 64 08", true, 0xF5},
    {"", "FF 7F 7F", 0x3F, "01 00 80 00 00 64 00 64 08", true, 0x05},
    {"rgb", "FF 7F 7F", 0x3F, "01 00 80 00 00 64 00 64 08", true, 0x05},
};

TEST(VendorDefaults, LedTypeSelectsControlBitsEffectsBreathingAndColours)
{
    for (const auto& c : LedTypeCases) {
        SCOPED_TRACE(c.ledType);
        auto vendor = sentinelBuffer<164>();
        // Package entry 1 and an I2C mouse stay fixed, so the LED type is the only varying input.
        fillVendorDefaults(vendor, stateWith(c.ledType, 1, MemoryType::I2C));
        EXPECT_EQ(slice(vendor, 5, 3), hexBytes(c.controlBits));
        EXPECT_EQ(vendor[42], c.effectEnables);
        EXPECT_EQ(slice(vendor, 48, 9), hexBytes(c.breathing));
        if (c.coloursRebuilt) {
            EXPECT_EQ(slice(vendor, 57, 3), hexBytes("FF 00 00"));  // lighting colour 1
            EXPECT_EQ(slice(vendor, 108, 3), hexBytes("00 00 FF")); // DPI colour 8
        } else {
            // Sync writes none of the 54 colour bytes, so they keep what the section held.
            EXPECT_EQ(slice(vendor, 57, 54), std::vector<std::uint8_t>(54, Sentinel));
        }
        // The fields no LED rule touches, and the checksum computed last over whatever was kept.
        EXPECT_EQ(slice(vendor, 111, 16), hexBytes("48 49 44 20 47 61 6D 69 6E 67 20 6D 6F 75 73 65"));
        EXPECT_EQ(slice(vendor, 43, 5), hexBytes("03 64 98 00 00"));
        EXPECT_TRUE(isSectionValid(vendor));
    }
}

TEST(VendorDefaults, PackageEntrySelectsLedInitialValues)
{
    const struct {
        int entry;
        const char* ledInit;
    } cases[] = {{0, "06 87"}, {1, "10 E0"}, {-1, "EE EE"}};
    for (const auto& c : cases) {
        auto vendor = sentinelBuffer<164>();
        fillVendorDefaults(vendor, stateWith("RGB", c.entry, MemoryType::I2C));
        EXPECT_EQ(slice(vendor, 40, 2), hexBytes(c.ledInit)) << c.entry;
        EXPECT_TRUE(isSectionValid(vendor)) << c.entry;
    }
}

TEST(VendorDefaults, ChipOptionsByteIsSetOnlyForAnI2CMouse)
{
    const struct {
        MemoryType type;
        std::uint8_t byte4;
    } cases[] = {{MemoryType::I2C, 0xBF}, {MemoryType::Flash, Sentinel}, {MemoryType::None, Sentinel}};
    for (const auto& c : cases) {
        auto vendor = sentinelBuffer<164>();
        fillVendorDefaults(vendor, stateWith("RGB", 0, c.type));
        EXPECT_EQ(vendor[4], c.byte4) << memoryTypeText(c.type).toStdString();
        EXPECT_EQ(slice(vendor, 0, 4), hexBytes("1B CF 08 B8"));
    }
}

TEST(UserDefaults, LedTypeSelectsLedModeByte)
{
    for (const auto& c : LedTypeCases) {
        auto user = sentinelBuffer<28>();
        fillUserDefaults(user, stateWith(c.ledType, -1, MemoryType::None));
        // In the 28-byte user section, byte 1 follows the LED type, bytes 2 and 3 are 1, the rest
        // are zero, and byte 27 takes the checksum.
        auto expected = std::vector<std::uint8_t>(27, 0x00);
        expected[1] = c.userLedMode;
        expected[2] = 0x01;
        expected[3] = 0x01;
        EXPECT_EQ(slice(user, 0, 27), expected) << c.ledType;
        EXPECT_TRUE(isSectionValid(user)) << c.ledType;
    }
}

TEST(ProfileDefaults, PackageEntryDecidesWhetherCodesAreRebuilt)
{
    // Twelve 4-byte button codes fill bytes 0 to 47; byte 48 is the checksum.
    const auto defaultCodes = hexBytes("01010000 01080000 06120010 01020000 01100000 02080700"
                                       "01040000 09000000 08000000 00000000 00000000 00000000");
    for (int entry : {0, 1}) {
        auto profile = sentinelBuffer<49>();
        fillProfileDefaults(profile, stateWith("RGB", entry, MemoryType::I2C));
        EXPECT_EQ(slice(profile, 0, 48), defaultCodes) << entry;
        EXPECT_TRUE(isSectionValid(profile)) << entry;
    }

    // Entry -1 leaves all 48 code bytes as they were, but the checksum is still written.
    auto profile = sentinelBuffer<49>();
    fillProfileDefaults(profile, stateWith("RGB", -1, MemoryType::I2C));
    EXPECT_EQ(slice(profile, 0, 48), std::vector<std::uint8_t>(48, Sentinel));
    EXPECT_TRUE(isSectionValid(profile));
}

TEST(IdentityDefaults, FireKeysAndMarkerForAnI2CMouseOnly)
{
    auto identity = sentinelBuffer<12>();
    fillIdentityDefaults(identity, stateWith("RGB", 0, MemoryType::I2C));
    // Read with the fire-key layout, bytes 2 to 10 give repeats 2, 4 and 8 with delays 60, 120 and
    // 200; byte 11 is the marker.
    EXPECT_EQ(slice(identity, 0, 12), hexBytes("FF FF 01 00 3C 03 00 78 07 00 C8 E0"));

    identity = sentinelBuffer<12>();
    fillIdentityDefaults(identity, stateWith("RGB", 0, MemoryType::Flash));
    // A Flash mouse gets the same bytes except the marker, which keeps the sentinel.
    EXPECT_EQ(slice(identity, 0, 12), hexBytes("FF FF 01 00 3C 03 00 78 07 00 C8 EE"));
}

} // namespace
} // namespace vkm
