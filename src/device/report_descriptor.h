#pragma once

#include <cstdint>
#include <span>

namespace vkm {

// Longest input, output and feature report a HID report descriptor declares, in bytes including the
// report-id byte that every frame carries in front (0 when the descriptor has no report of that kind).
struct ReportLengths {
    int input = 0;
    int output = 0;
    int feature = 0;
    bool complete = true; // false when the descriptor ends inside an item or an open collection (cut short)
};

// Parses the short and long items of a report descriptor. Malformed or truncated input never reads past
// the end; whatever was declared before the fault is counted, and `complete` says the input was cut short.
ReportLengths parseReportDescriptor(std::span<const std::uint8_t> descriptor);

} // namespace vkm
