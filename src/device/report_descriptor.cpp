/*
 * Walks a HID report descriptor item by item to find the longest input, output and feature report
 * it declares. Short items are decoded from their prefix byte, and global items keep the current
 * report size, count and id, which push and pop save and restore. Each main input, output or
 * feature item adds size × count bits to the total for its (main tag, report id) pair. Long items
 * are skipped, and an item running past the end stops the walk and marks the result incomplete.
 */
#include "device/report_descriptor.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace vkm {

namespace {

enum class ItemType { Main = 0, Global = 1, Local = 2, Reserved = 3 };

namespace tag {
constexpr int Input = 0x8, Output = 0x9, Feature = 0xB, Collection = 0xA, EndCollection = 0xC; // main items
constexpr int ReportSize = 0x7, ReportId = 0x8, ReportCount = 0x9, Push = 0xA, Pop = 0xB;      // global items
} // namespace tag

constexpr std::uint8_t LongItemPrefix = 0xFE;
// A push beyond 16 saved states is ignored, and a pop with nothing saved keeps the current state,
// so malformed input cannot grow the stack without bound.
constexpr std::size_t MaxPushDepth = 16;
// Caps each item's bits and each report's total at 2^20 so the sums cannot overflow; a 32-bit size
// times a 32-bit count still fits in 64 bits before the cap.
constexpr std::uint64_t MaxReportBits = 1u << 20;

struct GlobalState {
    std::uint64_t reportSize = 0;
    std::uint64_t reportCount = 0;
    std::uint32_t reportId = 0;
};

std::uint32_t itemValue(std::span<const std::uint8_t> data)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < data.size(); ++i)
        value |= std::uint32_t(data[i]) << (8 * i); // items are little-endian
    return value;
}

} // namespace

ReportLengths parseReportDescriptor(std::span<const std::uint8_t> descriptor)
{
    GlobalState global;
    std::vector<GlobalState> stack;
    std::map<std::pair<int, std::uint32_t>, std::uint64_t> bitsPerReport; // (main tag, report id) -> bits
    std::int64_t openCollections = 0;
    bool cutShort = false;

    std::size_t pos = 0;
    while (pos < descriptor.size()) {
        const std::uint8_t prefix = descriptor[pos];
        if (prefix == LongItemPrefix) {
            // When the size byte itself is missing, the size counts as 0, and pos + 3 still lies
            // past the end, so the walk stops as cut short.
            const std::size_t end = pos + 3 + (pos + 1 < descriptor.size() ? descriptor[pos + 1] : 0);
            if (end > descriptor.size()) {
                cutShort = true;
                break;
            }
            pos = end; // prefix, size, tag, data: carries no report layout
            continue;
        }
        static constexpr std::size_t dataSizes[4] = {0, 1, 2, 4};
        // The low two bits give the data size, with code 3 meaning four bytes; prefix 0x95 is a
        // global item with tag 9 and one data byte.
        const std::size_t size = dataSizes[prefix & 0x3];
        if (pos + 1 + size > descriptor.size()) {
            cutShort = true;
            break;
        }
        const auto type = static_cast<ItemType>((prefix >> 2) & 0x3);
        const int itemTag = prefix >> 4;
        const std::uint32_t value = itemValue(descriptor.subspan(pos + 1, size));
        pos += 1 + size;

        if (type == ItemType::Global) {
            switch (itemTag) {
            case tag::ReportSize:
                global.reportSize = value;
                break;
            case tag::ReportCount:
                global.reportCount = value;
                break;
            case tag::ReportId:
                global.reportId = value;
                break;
            case tag::Push:
                if (stack.size() < MaxPushDepth)
                    stack.push_back(global);
                break;
            case tag::Pop:
                if (!stack.empty()) {
                    global = stack.back();
                    stack.pop_back();
                }
                break;
            }
        } else if (type == ItemType::Main && itemTag == tag::Collection) {
            ++openCollections;
        } else if (type == ItemType::Main && itemTag == tag::EndCollection) {
            // A collection closed more often than it was opened also leaves the count nonzero,
            // which marks the result incomplete.
            --openCollections;
        } else if (type == ItemType::Main &&
                   (itemTag == tag::Input || itemTag == tag::Output || itemTag == tag::Feature)) {
            std::uint64_t& bits = bitsPerReport[{itemTag, global.reportId}];
            // Items with the same tag and report id add up; a report size of 8 with a count of 7
            // adds 56 bits.
            bits = std::min(MaxReportBits, bits + std::min(MaxReportBits, global.reportSize * global.reportCount));
        }
    }

    // Every frame starts with the report-id byte, which is 0 when the descriptor declares no report ids.
    auto longest = [&bitsPerReport](int mainTag) {
        std::uint64_t bits = 0;
        bool any = false;
        for (const auto& [key, reportBits] : bitsPerReport) {
            if (key.first == mainTag) {
                bits = std::max(bits, reportBits);
                any = true;
            }
        }
        // Rounds the bits up to whole bytes and adds the report-id byte: 56 bits give 8 bytes, and
        // 57 give 9.
        return any ? static_cast<int>((bits + 7) / 8 + 1) : 0;
    };
    return {longest(tag::Input), longest(tag::Output), longest(tag::Feature), !cutShort && openCollections == 0};
}

} // namespace vkm
