#pragma once

#include "image/write_result.h"

#include <cstdint>
#include <optional>

namespace vkm {

class MemoryCommands;

// The controller's data memory ("XData"), outside the image: single bytes read and written at 16-bit
// addresses, for tuning registers while the mouse runs.
namespace controller_data {
inline constexpr std::uint16_t DefaultAddress = 0x7241; // what the address field starts with
} // namespace controller_data

// The byte at `address`, or nothing when the mouse did not take the command or did not answer it (a failed
// answer would otherwise read as 0xFF, which is a value too).
std::optional<std::uint8_t> readControllerByte(MemoryCommands& memory, std::uint16_t address);
WriteResult writeControllerByte(MemoryCommands& memory, std::uint16_t address, std::uint8_t value);
// "Changed XData": 0x01 at 0x7241, 0x06 at 0x7242 and 0x01 at 0x7243, in that order.
WriteResult writeChangedControllerData(MemoryCommands& memory);

} // namespace vkm
