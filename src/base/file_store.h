#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace vkm {

// Whole-file reads and writes with errors in plain words. Writes go through a temporary file that
// replaces the target only when complete, so a crash or a full disk never leaves a truncated file.

// The file's bytes, or nothing with `error` set ("Cannot read <path>: <reason>").
std::optional<QByteArray> readWholeFile(const QString& path, QString* error);

// True when the whole of `bytes` now stands in `path`; otherwise the old file is untouched and `error` says why.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

// The folder for the program's own files in the user's home (created on first use), or `overrideFolder`
// when that is not empty.
QString userDataFolder(const QString& overrideFolder = {});

} // namespace vkm
