#pragma once

#include <array>
#include <cstdint>

namespace vkm {

// Every exchange with the mouse is an 8-byte feature report whose byte 0 is the report id.
inline constexpr int FeatureReportLength = 8;
using FeatureReport = std::array<std::uint8_t, FeatureReportLength>;

// Bytes 1..7 of a report: the command code and its arguments, seven data bytes, or a reply.
using ReportPayload = std::array<std::uint8_t, FeatureReportLength - 1>;

namespace report_id {
inline constexpr std::uint8_t Command = 0x40; // command report (code in byte 1)
inline constexpr std::uint8_t Data = 0x41;    // data report, and the report id of every fetch
inline constexpr std::uint8_t Event = 0x42;   // input report telling of a DPI or profile change
} // namespace report_id

// Command codes in byte 1 of a command report; no other code is ever sent.
namespace command {
inline constexpr std::uint8_t writeChipByte = 0x01;
inline constexpr std::uint8_t readChipByte = 0x02;
inline constexpr std::uint8_t WriteLive = 0x05; // sub-mode 0: 1..3 bytes, sub-mode 1: four bytes
inline constexpr std::uint8_t readLive = 0x06;
inline constexpr std::uint8_t writeStored = 0x07;
inline constexpr std::uint8_t readStored = 0x09;
inline constexpr std::uint8_t DeviceInfo = 0x0D;
inline constexpr std::uint8_t Restart = 0x0E;
} // namespace command

inline constexpr std::uint8_t highByte(unsigned value)
{
    return static_cast<std::uint8_t>((value >> 8) & 0xFF);
}
inline constexpr std::uint8_t lowByte(unsigned value)
{
    return static_cast<std::uint8_t>(value & 0xFF);
}

} // namespace vkm
