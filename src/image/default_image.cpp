#include "image/default_image.h"

#include "base/resources.h"

#include <algorithm>

namespace vkm {

namespace {

void setImageError(QString* error, const QString& message)
{
    if (error)
        *error = message;
}

} // namespace

DefaultHeader readDefaultHeader(std::span<const std::uint8_t, DefaultHeaderLength> header)
{
    static_assert(image::MemoryTypeMarker < DefaultHeaderLength && image::Identity.offset + 1 < DefaultHeaderLength);
    DefaultHeader result;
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

std::optional<DeviceImage> imageFromBytes(const QByteArray& bytes, const QString& name, QString* error)
{
    if (bytes.size() != static_cast<qsizetype>(image::Size)) {
        setImageError(error,
                      QStringLiteral("%1 holds %2 bytes instead of %3").arg(name).arg(bytes.size()).arg(image::Size));
        return std::nullopt;
    }
    DeviceImage result;
    std::ranges::transform(bytes, result.begin(), [](char c) { return static_cast<std::uint8_t>(c); });
    return result;
}

std::optional<DeviceImage> loadDefaultImage(int number, QString* error)
{
    const QString name = defaultImageName(number);
    if (number < 1 || number > DefaultImageCount || findResource(name).isEmpty()) {
        setImageError(error, QStringLiteral("The default image %1 is missing").arg(name));
        return std::nullopt;
    }
    return imageFromBytes(loadResource(name), name, error);
}

std::optional<DefaultHeader> loadDefaultHeader(QString* error)
{
    const std::optional<DeviceImage> first = loadDefaultImage(1, error);
    if (!first)
        return std::nullopt;
    return readDefaultHeader(std::span<const std::uint8_t>(*first).first<DefaultHeaderLength>());
}

} // namespace vkm
