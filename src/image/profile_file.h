#pragma once

#include "image/image_layout.h"

#include <QString>
#include <optional>

namespace vkm {

// A profile file is one raw 2048-byte image. It is accepted for loading when its byte 495 holds the I2C
// marker; this text is then the message.
inline const QString ProfileFileMarkerError = QStringLiteral("Loading .bin is error!");

// The image in a profile file, or nothing with `error` set: the file cannot be read, is shorter than an
// image, or lacks the marker (ProfileFileMarkerError). A longer file contributes its first 2048 bytes.
std::optional<DeviceImage> readProfileFile(const QString& path, QString* error);

// Writes the image as a profile file, replacing `path` only when the whole image was written.
bool writeProfileFile(const QString& path, const DeviceImage& image, QString* error);

} // namespace vkm
