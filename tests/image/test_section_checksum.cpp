/*
 * Checks the one-byte section checksum: the sum of every byte but the last, modulo 256, XORed with
 * 0x5A. It is stored in the last byte, where isSectionValid compares it.
 */
#include "image/image_layout.h"
#include "image/section_checksum.h"
#include "image_bytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace vkm {
namespace {

using test::hexBytes;

struct ChecksumCase {
    const char* name;
    std::vector<std::uint8_t> section;
    std::uint8_t expected;
};

TEST(SectionChecksum, SumsAllButTheLastByteModulo256XorMask)
{
    // Mixed bytes sum to 0x04 + 0x03 + 0xFF = 0x106, keeping 0x06; a one-byte section sums nothing
    // and yields the mask alone.
    const std::vector<ChecksumCase> cases{
        {"zeros", std::vector<std::uint8_t>(164, 0x00), 0x5A},
        {"last byte ignored", std::vector<std::uint8_t>{0x00, 0x00, 0xA5}, 0x5A},
        // 48 x 0xFF = 0x2FD0: only the low byte counts.
        {"sum wraps", std::vector<std::uint8_t>(49, 0xFF), 0xD0 ^ 0x5A},
        {"mixed bytes", hexBytes("04 03 FF 00"), 0x06 ^ 0x5A},
        {"one byte", std::vector<std::uint8_t>{0x77}, 0x5A},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sectionChecksum(c.section), c.expected) << c.name;
}

TEST(SectionChecksum, WriterMakesEachSectionLengthValid)
{
    for (std::size_t length : {image::Vendor.length, image::User.length, image::Profile1.length}) {
        std::vector<std::uint8_t> section(length);
        // A varying fill whose last byte does not already hold the checksum, which the first
        // expectation confirms.
        for (std::size_t i = 0; i < length; ++i)
            section[i] = static_cast<std::uint8_t>(i * 37 + 11);
        EXPECT_FALSE(isSectionValid(section)) << length;
        writeSectionChecksum(section);
        EXPECT_TRUE(isSectionValid(section)) << length;
        EXPECT_EQ(section.back(), sectionChecksum(section)) << length;

        section[length / 2] ^= 0x01; // any changed byte invalidates the section
        EXPECT_FALSE(isSectionValid(section)) << length;
    }
}

TEST(SectionChecksum, EmptySpanIsNeverValidAndIsNotWritten)
{
    std::vector<std::uint8_t> none;
    // An empty span has no last byte to hold a checksum.
    EXPECT_FALSE(isSectionValid(none));
    writeSectionChecksum(none); // must not touch memory outside the span
    EXPECT_TRUE(none.empty());
}

} // namespace
} // namespace vkm
