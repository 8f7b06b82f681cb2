#pragma once

#include "cli/cli_context.h"

#include <optional>

namespace vkm {

// Files named on vkm-ctl's command line, where "-" names standard input or output. Standard input is read
// with the limit of every file (FileReadLimit); reading a pipe is fine here, since the user chose it.

bool isStandardStream(const QString& path);

// The bytes of `path`, or nothing with `error` set.
std::optional<QByteArray> readNamedInput(CliContext& context, const QString& path, QString* error);

// `bytes` to `path` (written whole or not at all), or to standard output; false with `error` set.
bool writeNamedOutput(CliContext& context, const QString& path, const QByteArray& bytes, QString* error);

} // namespace vkm
