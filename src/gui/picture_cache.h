#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vkm {

// The picture file at `path` in compact form (see compactPicture). The compact form of an opaque picture is kept
// in the user's cache folder under a hash of the file, so later starts read it back instead of decoding and
// compacting the picture again; an entry that is missing, damaged or unreadable is made again. A null image when
// the file cannot be read or decoded.
QImage compactPictureOfFile(const QString& path);

// Where the compact form of the picture file `fileBytes` is kept.
QString compactPictureCachePath(const QByteArray& fileBytes);

} // namespace vkm
