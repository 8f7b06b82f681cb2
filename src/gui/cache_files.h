#pragma once

#include <QByteArray>
#include <QString>

namespace vkm {

// What the editor works out once from a file of its own (a window's shape, a picture in compact form) and keeps
// in the user's cache folder, named by a hash of that file's bytes so that a changed file is never matched by an
// old entry: `<cache>/<folder>/<hash><suffix>`.
QString cacheFilePath(const QString& folder, const QByteArray& sourceBytes, const QString& suffix);

// Writes a cache entry whole or not at all. An entry that cannot be written only costs the next start the work it
// saves, so a failure is logged and nothing more.
void keepCacheFile(const QString& path, const QByteArray& bytes);

} // namespace vkm
