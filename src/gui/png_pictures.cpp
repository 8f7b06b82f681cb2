#include "gui/png_pictures.h"

#include <QBuffer>
#include <QImageReader>

namespace vkm {

namespace {
QImage readPng(QImageReader& reader)
{
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
} // namespace

QImage readPngFile(const QString& path)
{
    QImageReader reader(path, "png");
    return readPng(reader);
}

QImage readPngBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
    return readPng(reader);
}

} // namespace vkm
