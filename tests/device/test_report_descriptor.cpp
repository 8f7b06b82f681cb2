#include "device/report_descriptor.h"

#include <gtest/gtest.h>

#include <vector>

namespace vkm {
namespace {

TEST(ReportDescriptor, LongestReportOfEachKindPlusReportIdByte)
{
    // Two feature reports (ids 1 and 2, 7 and 15 bytes), one input report of 3 bytes.
    const std::vector<std::uint8_t> descriptor{0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01,       //
                                               0x85, 0x01, 0x75, 0x08, 0x95, 0x07, 0xB1, 0x02, //
                                               0x85, 0x02, 0x95, 0x0F, 0xB1, 0x02,             //
                                               0x85, 0x03, 0x95, 0x03, 0x81, 0x02,             //
                                               0xC0};
    const ReportLengths lengths = parseReportDescriptor(descriptor);
    EXPECT_EQ(lengths.feature, 16);
    EXPECT_EQ(lengths.input, 4);
    EXPECT_EQ(lengths.output, 0);
}

TEST(ReportDescriptor, BitFieldsOfOneReportAddUpWithoutReportIds)
{
    // A boot mouse: 3 button bits, 5 padding bits, X and Y bytes; an output report of 1 byte.
    const std::vector<std::uint8_t> descriptor{
        0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x05, 0x09, 0x19, 0x01, 0x29, 0x03, 0x15, 0x00, 0x25, 0x01, 0x95,
        0x03, 0x75, 0x01, 0x81, 0x02, 0x95, 0x01, 0x75, 0x05, 0x81, 0x01, 0x05, 0x01, 0x09, 0x30, 0x09, 0x31,
        0x15, 0x81, 0x25, 0x7F, 0x75, 0x08, 0x95, 0x02, 0x81, 0x06, 0x95, 0x01, 0x91, 0x02, 0xC0};
    const ReportLengths lengths = parseReportDescriptor(descriptor);
    EXPECT_EQ(lengths.input, 4);
    EXPECT_EQ(lengths.output, 2);
    EXPECT_EQ(lengths.feature, 0);
}

TEST(ReportDescriptor, PushPopAndLongItems)
{
    const std::vector<std::uint8_t> descriptor{0x75, 0x08, 0x95, 0x04,       //
                                               0xA4,                         // push size 8 count 4
                                               0x95, 0x20, 0xB1, 0x02,       // feature of 32 bytes
                                               0xB4,                         // pop: count 4 again
                                               0xFE, 0x02, 0x10, 0xAA, 0xBB, // long item, skipped
                                               0xB1, 0x02};                  // adds 4 bytes to the same report
    EXPECT_EQ(parseReportDescriptor(descriptor).feature, 37);
}

TEST(ReportDescriptor, TruncatedOrHostileInputStopsSafely)
{
    EXPECT_EQ(parseReportDescriptor({}).feature, 0);
    const std::vector<std::uint8_t> truncated{0x75, 0x08, 0x95, 0x07, 0xB1, 0x02, 0x95}; // count item cut short
    EXPECT_EQ(parseReportDescriptor(truncated).feature, 8);
    const std::vector<std::uint8_t> longItemPastEnd{0x75, 0x08, 0x95, 0x07, 0xB1, 0x02, 0xFE, 0xFF};
    EXPECT_EQ(parseReportDescriptor(longItemPastEnd).feature, 8);
    const std::vector<std::uint8_t> huge{0x77, 0xFF, 0xFF, 0xFF, 0xFF, 0x97, 0xFF, 0xFF, 0xFF, 0xFF, 0xB1, 0x02};
    EXPECT_GT(parseReportDescriptor(huge).feature, 0); // clamped, no overflow
    std::vector<std::uint8_t> pops(100, 0xB4);
    EXPECT_EQ(parseReportDescriptor(pops).feature, 0);
}

} // namespace
} // namespace vkm
