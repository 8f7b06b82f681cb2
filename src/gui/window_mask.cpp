#include "gui/window_mask.h"

#include "base/file_store.h"
#include "base/resources.h"
#include "gui/cache_files.h"

#include <QBitmap>
#include <QDataStream>
#include <QIODevice>
#include <QImage>

namespace vkm {

namespace {
constexpr quint32 MaskFileTag = 0x564b4d31; // "VKM1": a region of rectangles follows
constexpr qint64 MaskFileLimit = 1 << 20;

QRegion computedMask(const QImage& picture)
{
    return QRegion(QBitmap::fromImage(picture.createMaskFromColor(qRgb(128, 0, 0), Qt::MaskInColor)));
}

// The region kept at `path`, or an empty one when there is none or it does not fit `bounds`.
QRegion cachedMask(const QString& path, const QRect& bounds)
{
    // No cache, or one that cannot be read, only costs this start the scan.
    const Result<QByteArray> bytes = readWholeFile(path, MaskFileLimit);
    if (!bytes)
        return {};
    QDataStream in(*bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 tag = 0;
    QRegion region;
    in >> tag >> region;
    if (in.status() != QDataStream::Ok || tag != MaskFileTag || !in.atEnd() || !bounds.contains(region.boundingRect()))
        return {};
    return region;
}

QByteArray maskFile(const QRegion& region)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << MaskFileTag << region;
    return bytes;
}
} // namespace

QString maskCachePath(const QByteArray& fileBytes)
{
    return cacheFilePath(QStringLiteral("window-masks"), fileBytes, QStringLiteral(".region"));
}

QRegion maroonMask(const QString& name, const QImage& picture)
{
    const QByteArray fileBytes = loadResource(name);
    if (fileBytes.isEmpty())
        return computedMask(picture);
    const QString path = maskCachePath(fileBytes);
    const QRegion cached = cachedMask(path, picture.rect());
    if (!cached.isEmpty())
        return cached;
    const QRegion region = computedMask(picture);
    keepCacheFile(path, maskFile(region));
    return region;
}

} // namespace vkm
