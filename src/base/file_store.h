#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace vkm {

// Whole-file reads and writes with errors in plain words. Writes go through a temporary file that
// replaces the target only when complete, so a crash or a full disk never leaves a truncated file.

// Every file the program reads is small; anything larger is refused before it is read.
inline constexpr qint64 FileReadLimit = 1024 * 1024;

// The bytes of the regular file at `path`, or nothing with `error` set ("Cannot read <path>: <reason>").
// The file is opened without blocking and refused at once when it is a folder, a FIFO, a socket or a
// device, or holds more than `limit` bytes, so no file can hang the program or fill its memory.
std::optional<QByteArray> readWholeFile(const QString& path, QString* error, qint64 limit = FileReadLimit);

// True when the whole of `bytes` now stands in `path`; otherwise the old file is untouched and `error` says
// why. An existing `path` that is not a regular file (a device, a FIFO, a folder) is refused, never replaced.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

// The folder for the program's own files in the user's home (created on first use), or `overrideFolder`
// when that is not empty.
QString userDataFolder(const QString& overrideFolder = {});

} // namespace vkm
