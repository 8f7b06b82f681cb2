#include "gui/png_pictures.h"

#include <QBuffer>
#include <QImageReader>

namespace vkm {

namespace {
// A reader that takes the file as PNG without asking the image plugins.
void readAsPng(QImageReader& reader)
{
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
}
} // namespace

QImage readPngFile(const QString& path)
{
    QImageReader reader(path);
    readAsPng(reader);
    return reader.read();
}

QSize pngSize(const QString& path)
{
    QImageReader reader(path);
    readAsPng(reader);
    return reader.size();
}

QImage readPngBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    readAsPng(reader);
    return reader.read();
}

} // namespace vkm
