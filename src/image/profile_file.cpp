#include "image/profile_file.h"

#include "base/file_store.h"

#include <QDir>
#include <algorithm>

namespace vkm {

std::optional<DeviceImage> readProfileFile(const QString& path, QString* error)
{
    const std::optional<QByteArray> bytes = readWholeFile(path, error);
    if (!bytes)
        return std::nullopt;
    // A truncated file would mix its bytes with whatever the editor held before: refuse it whole.
    if (bytes->size() < static_cast<qsizetype>(image::Size)) {
        *error = QStringLiteral("%1 is too short for a profile: it holds %2 bytes, a profile has %3")
                     .arg(QDir::toNativeSeparators(path))
                     .arg(bytes->size())
                     .arg(image::Size);
        return std::nullopt;
    }
    if (static_cast<std::uint8_t>(bytes->at(image::MemoryTypeMarker)) != image::I2CMarker) {
        *error = ProfileFileMarkerError;
        return std::nullopt;
    }
    DeviceImage image;
    std::copy_n(bytes->begin(), image.size(), image.begin());
    return image;
}

bool writeProfileFile(const QString& path, const DeviceImage& image, QString* error)
{
    const QByteArray bytes(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
    return writeFileAtomically(path, bytes, error);
}

} // namespace vkm
