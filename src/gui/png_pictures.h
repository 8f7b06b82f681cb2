#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace vkm {

// Every picture of the skin and the icon is a PNG, which Qt decodes itself. Reading them as PNG, without asking
// the image plugins whether they know the file, keeps the start from loading every image plugin (and the
// libraries behind them, such as the SVG module) for nothing. A null image when the file or bytes are not a PNG.
QImage readPngFile(const QString& path);
QImage readPngBytes(const QByteArray& bytes);
// The size of the PNG at `path` from its header, without decoding it; an invalid size when it is none.
QSize pngSize(const QString& path);

} // namespace vkm
