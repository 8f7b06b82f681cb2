#pragma once

#include "base/ini_text.h"
#include "base/result.h"

#include <QString>

namespace vkm {

// The program's small settings files in INI form (pointer.ini, settings.ini), kept by the rules every file
// of the program follows: read only when a regular file of at most FileReadLimit bytes, opened without
// blocking; replaced atomically, and a link in place of the file is replaced, never written through.

// The file at `path` parsed: an empty document when the file does not exist; a failure when it exists but
// cannot be read (a FIFO, a device, a folder, too large).
Result<IniDocument> readIniFile(const QString& path);

// Puts `section` in the file at `path` in place of the section of that name, keeping the file's other
// sections, and creates the file's folder when needed. A failure when it cannot be written.
Result<> writeIniSection(const QString& path, const IniSection& section);

} // namespace vkm
