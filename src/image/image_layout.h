/*
 * Defines where each area of the 2048-byte configuration image lies. Also defines byte-array types
 * for the whole image and its areas, and areaBytes, which views one area as a span. The
 * static_asserts check at compile time that the areas tile the image in order with no gap or
 * overlap, so a changed offset or length that breaks the tiling stops the build.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vkm {

// Byte map of the mouse's 2048-byte configuration image. Multi-byte numbers are big-endian.
struct ImageArea {
    std::size_t offset;
    std::size_t length;
    // One past the last byte: Identity{484, 12} ends at 496, where MacroArea starts.
    constexpr std::size_t end() const { return offset + length; }
};

namespace image {
inline constexpr std::size_t Size = 2048;

inline constexpr ImageArea Vendor{0, 164};
inline constexpr ImageArea User{164, 28};
inline constexpr ImageArea Profile1{192, 49};
inline constexpr ImageArea Profile2{241, 49};
inline constexpr ImageArea Profile3{290, 49};
inline constexpr ImageArea Reserved{339, 41};
inline constexpr ImageArea Unused{380, 104};
// Covers 484..495, so MemoryTypeMarker 495 is its last byte and identity byte 2 is image byte 486.
inline constexpr ImageArea Identity{484, 12};
inline constexpr ImageArea MacroArea{496, 512};
inline constexpr ImageArea PatchHeader{1008, 16};
inline constexpr ImageArea PatchCode{1024, 512};
inline constexpr ImageArea FireArea{1536, 512};

// The order sets the order of the key-code texts: Profile1's buttons come first.
inline constexpr std::array<ImageArea, 3> Profiles{Profile1, Profile2, Profile3};
inline constexpr std::size_t ButtonsPerProfile = 12;
inline constexpr std::size_t ComboKeyCount = 9;
// Nine four-byte codes from 127 end before 127+36 = 163, inside Vendor (0..163).
inline constexpr std::size_t ComboKeyOffset = 127;   // Vendor offset of combination-key code 1
inline constexpr std::size_t MemoryTypeMarker = 495; // 0xE0 marks an I2C stored image
inline constexpr std::uint8_t I2CMarker = 0xE0;

static_assert(Vendor.end() == User.offset && User.end() == Profile1.offset);
static_assert(Profile1.end() == Profile2.offset && Profile2.end() == Profile3.offset);
static_assert(Profile3.end() == Reserved.offset && Reserved.end() == Unused.offset);
static_assert(Unused.end() == Identity.offset && Identity.end() == MacroArea.offset);
static_assert(MacroArea.end() == PatchHeader.offset && PatchHeader.end() == PatchCode.offset);
// Ties the tiling to Size, so the last area ends exactly at byte 2048.
static_assert(PatchCode.end() == FireArea.offset && FireArea.end() == Size);
} // namespace image

using DeviceImage = std::array<std::uint8_t, image::Size>;

template <std::size_t N> using Bytes = std::array<std::uint8_t, N>;

using VendorSection = Bytes<image::Vendor.length>;
using UserSection = Bytes<image::User.length>;
using ProfileSection = Bytes<image::Profile1.length>;
using IdentityBlock = Bytes<image::Identity.length>;
using PatchHeaderBuffer = Bytes<image::PatchHeader.length>;
using PatchCodeBuffer = Bytes<image::PatchCode.length>;

// The bytes of one area of a whole image.
inline std::span<std::uint8_t> areaBytes(DeviceImage& image, ImageArea area)
{
    // The span has area.length elements, starting at the area's offset inside the image.
    return std::span<std::uint8_t>(image).subspan(area.offset, area.length);
}

inline std::span<const std::uint8_t> areaBytes(const DeviceImage& image, ImageArea area)
{
    return std::span<const std::uint8_t>(image).subspan(area.offset, area.length);
}

} // namespace vkm
