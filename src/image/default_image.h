#pragma once

#include "base/result.h"
#include "device/accepted_codes.h"
#include "device/memory_type.h"
#include "image/image_layout.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>

namespace vkm {

// The three default images are the program's resources VKM4207xData_Cfg1..VKM4207xData_Cfg3, 2048 bytes each.
inline constexpr int DefaultImageCount = 3;
inline constexpr std::size_t DefaultHeaderLength = 512;

// What the first 512 bytes of default image 1 fix at start-up.
struct DefaultHeader {
    std::uint32_t vendorId = 0;                         // bytes 0..1
    std::uint32_t productId = 0;                        // bytes 2..3
    MemoryType configuredMemoryType = MemoryType::None; // I2C when byte 495 is 0xE0, otherwise Flash
    CodePair pairA;                                     // bytes 484, 485 with I2C; 0/0 otherwise
};

DefaultHeader readDefaultHeader(std::span<const std::uint8_t, DefaultHeaderLength> header);

// "VKM4207xData_Cfg" followed by `number`.
QString defaultImageName(int number);

// The image held in `bytes`, or a failure when they are not exactly 2048 bytes (`name` names the source in
// the message).
Result<DeviceImage> imageFromBytes(const QByteArray& bytes, const QString& name);

// Default image `number` (1..3), or a failure when it is missing or has the wrong size.
Result<DeviceImage> loadDefaultImage(int number);

// The default header of default image 1, or a failure.
Result<DefaultHeader> loadDefaultHeader();

} // namespace vkm
