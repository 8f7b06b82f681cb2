/*
 * Names cache entries after the SHA-256 of their source bytes, under the platform's cache
 * location. keepCacheFile creates the entry's folder first and then writes the entry atomically,
 * logging any failure with qWarning.
 */
#include "gui/cache_files.h"

#include "base/file_store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vkm {

QString cacheFilePath(const QString& folder, const QByteArray& sourceBytes, const QString& suffix)
{
    // The hex digest is 64 characters, so the name changes whenever any source byte does.
    const QByteArray hash = QCryptographicHash::hash(sourceBytes, QCryptographicHash::Sha256).toHex();
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QLatin1Char('/') + folder +
           QLatin1Char('/') + QString::fromLatin1(hash) + suffix;
}

void keepCacheFile(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        qWarning("Cannot create the folder %s", qPrintable(folder));
    else if (const Result<> written = writeFileAtomically(path, bytes, AtSymlink::ReplaceLink); !written)
        qWarning("%s", qPrintable(logText(written.message())));
}

} // namespace vkm
