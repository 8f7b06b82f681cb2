/*
 * Keeps compact pictures on disk under a path made from the picture file's bytes.
 * compactPictureOfFile reads the file, returns a valid stored entry when there is one, and
 * otherwise decodes the PNG, compacts it and stores the result only when it came out Indexed8 or
 * RGB16. An entry is a Qt_6_0 data stream of tag, format, width, height, colour table and unpadded
 * pixel rows; storedPicture rejects any entry whose fields do not all check out.
 */
#include "gui/picture_cache.h"

#include "base/file_store.h"
#include "gui/cache_files.h"
#include "gui/compact_picture.h"
#include "gui/png_pictures.h"

#include <QDataStream>
#include <QFile>
#include <algorithm>
#include <cstring>

namespace vkm {

namespace {
constexpr quint32 PictureFileTag = 0x564b4d50; // "VKMP": a compact picture's size, colours and pixels follow
// Bounds the image built from a stored width and height to 4096 × 4096.
constexpr qint32 LargestSide = 4096;
// 40 << 20 is 41,943,040 bytes, the most read from one entry.
constexpr qint64 PictureFileLimit = 40 << 20;

bool isCompactFormat(QImage::Format format)
{
    return format == QImage::Format_Indexed8 || format == QImage::Format_RGB16;
}

qsizetype rowBytes(const QImage& picture)
{
    // Row bytes without scanline padding: 100 pixels wide is 100 bytes in Indexed8 and 200 in
    // RGB16, while QImage may pad each scanline, hence the row-by-row copies.
    return qsizetype(picture.width()) * picture.depth() / 8;
}

QByteArray pictureFile(const QImage& picture)
{
    QByteArray pixels;
    pixels.reserve(rowBytes(picture) * picture.height());
    for (int y = 0; y < picture.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(picture.constScanLine(y)), rowBytes(picture));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << PictureFileTag << quint32(picture.format()) << qint32(picture.width()) << qint32(picture.height())
        << picture.colorTable() << pixels;
    return bytes;
}

// The compact picture kept at `path`; a null image when there is none or what is there is not one whole.
QImage storedPicture(const QString& path)
{
    const Result<QByteArray> bytes = readWholeFile(path, PictureFileLimit);
    if (!bytes)
        return {};
    QDataStream in(*bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 tag = 0;
    quint32 format = 0;
    qint32 width = 0;
    qint32 height = 0;
    QList<QRgb> colours;
    QByteArray pixels;
    in >> tag >> format >> width >> height >> colours >> pixels;
    const auto kind = QImage::Format(format);
    // atEnd() rejects an entry with bytes left over after the pixels.
    if (in.status() != QDataStream::Ok || !in.atEnd() || tag != PictureFileTag || !isCompactFormat(kind) || width < 1 ||
        height < 1 || width > LargestSide || height > LargestSide)
        return {};
    QImage picture(width, height, kind);
    // The pixels must fill the picture exactly: 100 × 50 in RGB16 needs 10,000 bytes.
    if (picture.isNull() || pixels.size() != rowBytes(picture) * height)
        return {};
    if (kind == QImage::Format_Indexed8) {
        // Every pixel must name one of the colours, or drawing it would read past the table.
        const auto beyondTable = [&colours](char index) { return quint8(index) >= colours.size(); };
        if (colours.isEmpty() || colours.size() > 256 || std::any_of(pixels.cbegin(), pixels.cend(), beyondTable))
            return {};
        picture.setColorTable(colours);
    } else if (!colours.isEmpty()) {
        return {};
    }
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.scanLine(y), pixels.constData() + y * rowBytes(picture), size_t(rowBytes(picture)));
    return picture;
}
} // namespace

QString compactPictureCachePath(const QByteArray& fileBytes)
{
    return cacheFilePath(QStringLiteral("pictures"), fileBytes, QStringLiteral(".picture"));
}

QImage compactPictureOfFile(const QString& path)
{
    QFile file(path);
    // An unreadable or empty file gives a null image without touching the cache.
    const QByteArray fileBytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (fileBytes.isEmpty())
        return {};
    const QString kept = compactPictureCachePath(fileBytes);
    if (QImage stored = storedPicture(kept); !stored.isNull())
        return stored;
    const QImage picture = compactPicture(readPngBytes(fileBytes));
    // A picture in any other format is returned without an entry, so it is decoded again on the
    // next start.
    if (isCompactFormat(picture.format()))
        keepCacheFile(kept, pictureFile(picture));
    return picture;
}

} // namespace vkm
