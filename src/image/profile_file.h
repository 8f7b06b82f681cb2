#pragma once

#include "base/result.h"
#include "device/accepted_codes.h"
#include "image/image_layout.h"
#include "image/section_check.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace vkm {

// A profile file is one raw 2048-byte image. The message of a file without the I2C marker at byte 495.
inline const QString ProfileFileMarkerError = QStringLiteral("Loading .bin is error!");

// A profile file that may be written to the mouse, and the sections a user must agree to write anyway.
struct ProfileFile {
    DeviceImage image{};
    std::vector<Section> invalidSections; // checksum wrong: the mouse would keep these broken sections
};

// The one rule for profile files, shared by loading, restoring and checking them. A file is refused (a
// failure) unless it is exactly 2048 bytes, holds the I2C marker at byte 495
// (ProfileFileMarkerError) and carries identity codes (bytes 484, 485) that the device check accepts: a mouse given
// other codes would be refused by every later start. Sections with a wrong checksum do not refuse the file; they are
// listed.
Result<ProfileFile> profileFileFromBytes(const QByteArray& bytes, const QString& path, const AcceptedCodes& accepted);
Result<ProfileFile> readProfileFile(const QString& path, const AcceptedCodes& accepted);

// "Vendor, Profile2".
QString sectionList(const std::vector<Section>& sections);

// Writes the image as a profile file, replacing `path` only when the whole image was written.
Result<> writeProfileFile(const QString& path, const DeviceImage& image);

} // namespace vkm
