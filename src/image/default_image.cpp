/*
 * Reads the program's built-in default images and the start-up header taken from the first of
 * them. loadDefaultHeader calls loadDefaultImage(1). That builds the resource name, checks the
 * number and that the resource exists, and passes the bytes to imageFromBytes for the size check.
 * readDefaultHeader then decodes the image's first 512 bytes. Each failure carries a table text
 * naming the resource.
 */
#include "image/default_image.h"

#include "base/resources.h"

#include <algorithm>

namespace vkm {

DefaultHeader readDefaultHeader(std::span<const std::uint8_t, DefaultHeaderLength> header)
{
    // These checks prove that indexes 495 and 485 lie inside the 512-byte span, so the
    // fixed-extent reads below stay in range.
    static_assert(image::MemoryTypeMarker < DefaultHeaderLength && image::Identity.offset + 1 < DefaultHeaderLength);
    DefaultHeader result;
    // Big-endian: bytes 0x12, 0x34 give 18*256+52 = 0x1234.
    result.vendorId = header[0] * 256u + header[1];
    result.productId = header[2] * 256u + header[3];
    if (header[image::MemoryTypeMarker] == image::I2CMarker) {
        result.configuredMemoryType = MemoryType::I2C;
        result.pairA = {header[image::Identity.offset], header[image::Identity.offset + 1]};
    } else {
        result.configuredMemoryType = MemoryType::Flash;
    }
    return result;
}

QString defaultImageName(int number)
{
    return QStringLiteral("VKM4207xData_Cfg%1").arg(number);
}

Result<DeviceImage> imageFromBytes(const QByteArray& bytes, const QString& name)
{
    if (bytes.size() != static_cast<qsizetype>(image::Size))
        return failure(UserText::fromTable(QStringLiteral("Str1076"), // "%1 holds %2 bytes instead of %3"
                                           {name, QString::number(bytes.size()), QString::number(image::Size)}));
    DeviceImage result;
    // Each char is converted to unsigned, so -1 becomes 255. The size check above makes the bytes
    // fill the array exactly.
    std::ranges::transform(bytes, result.begin(), [](char c) { return static_cast<std::uint8_t>(c); });
    return result;
}

Result<DeviceImage> loadDefaultImage(int number)
{
    const QString name = defaultImageName(number);
    if (number < 1 || number > DefaultImageCount || findResource(name).isEmpty())
        return failure(UserText::fromTable(QStringLiteral("Str1075"), {name})); // "The default image %1 is missing"
    return imageFromBytes(loadResource(name), name);
}

Result<DefaultHeader> loadDefaultHeader()
{
    const Result<DeviceImage> first = loadDefaultImage(1);
    if (!first)
        return failure(first.message());
    // The image has already passed the 2048-byte check, so its first 512 bytes always exist for
    // the fixed-extent span.
    return readDefaultHeader(std::span<const std::uint8_t>(*first).first<DefaultHeaderLength>());
}

} // namespace vkm
