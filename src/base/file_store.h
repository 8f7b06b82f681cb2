#pragma once

#include "base/result.h"

#include <QByteArray>
#include <QString>

namespace vkm {

// Whole-file reads and writes whose failures say what went wrong in the user's words. Writes go through a temporary
// file that replaces the target only when complete, so a crash or a full disk never leaves a truncated file.

// Every file the program reads is small; anything larger is refused before it is read.
inline constexpr qint64 FileReadLimit = 1024 * 1024;

// The bytes of the regular file at `path`, or the failure ("Cannot read <path>: <reason>").
// The file is opened without blocking and refused at once when it is a folder, a FIFO, a socket or a
// device, or holds more than `limit` bytes, so no file can hang the program or fill its memory.
Result<QByteArray> readWholeFile(const QString& path, qint64 limit = FileReadLimit);

// What a replacement does when the path it is given is a symbolic link.
enum class AtSymlink {
    ReplaceLinkedFile, // files the user named: the file the link points to is replaced, in its own folder
    ReplaceLink,       // the program's own files: the link itself becomes a regular file; what it named is untouched
};

// Success when the whole of `bytes` now stands in `path`. The bytes go to a new file in the target's folder,
// each write checked and the file synced and closed before it is renamed over the target, so on any failure
// the old file is untouched, no temporary file is left and the failure gives the system's reason ("Cannot write
// <path>: No space left on device"). A replaced file keeps its mode (and its owner where permitted). An
// existing target that is not a regular file (a device, a FIFO, a folder) is refused, never replaced.
// A failure also when the new file stands but the system could not confirm that its folder reached the disk.
Result<> writeFileAtomically(const QString& path, const QByteArray& bytes, AtSymlink atSymlink);

// Removes the temporary files that writers of `path` left behind when they were killed before their rename.
// Only for a file whose writers take turns under a lock, called while holding it: no write is in progress.
void removeLeftoverTemporaries(const QString& path);

// The folder for the program's own files in the user's home (created on first use), or `overrideFolder`
// when that is not empty.
QString userDataFolder(const QString& overrideFolder = {});

} // namespace vkm
