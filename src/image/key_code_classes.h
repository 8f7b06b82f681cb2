#pragma once

#include <cstdint>

// The first byte of a button's four-byte key code: what kind of action its other three bytes describe.
namespace vkm::keyClass {

inline constexpr std::uint8_t MouseButton = 0x01;
inline constexpr std::uint8_t Keyboard = 0x02;
inline constexpr std::uint8_t Aim = 0x05;
inline constexpr std::uint8_t FireKey = 0x06;
inline constexpr std::uint8_t ProfileSwitch = 0x07;
inline constexpr std::uint8_t Dpi = 0x09;
inline constexpr std::uint8_t FireMacro = 0x0B;
inline constexpr std::uint8_t OnboardMacro = 0x10; // also the fire macros' codes that end in FF

} // namespace vkm::keyClass
