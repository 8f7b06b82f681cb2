#pragma once

#include <QRegion>
#include <QString>

class QImage;

namespace vkm {

// The part of skin picture `name` (already decoded as `picture`) that is not maroon (128, 0, 0): the shape
// of a window with that picture behind it. Worked out once per picture and kept in the user's cache folder
// under a hash of the picture's file, so later starts read it instead of scanning every pixel.
QRegion maroonMask(const QString& name, const QImage& picture);

// Where the shape of the picture file `fileBytes` is kept.
QString maskCachePath(const QByteArray& fileBytes);

} // namespace vkm
