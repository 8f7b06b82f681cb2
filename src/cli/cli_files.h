#pragma once

#include "cli/cli_context.h"
#include "image/profile_file.h"

namespace vkm {

// Files named on vkm-ctl's command line, where "-" names standard input or output. Standard input is read
// with the limit of every file (FileReadLimit); reading a pipe is fine here, since the user chose it.

bool isStandardStream(const QString& path);

// The bytes of `path`, or the failure.
Result<QByteArray> readNamedInput(CliContext& context, const QString& path);

// The profile file at `path` (or standard input), checked by the one rule for profile files.
Result<ProfileFile> readProfile(CliContext& context, const QString& path);

// `bytes` to `path` (written whole or not at all), or to standard output.
Result<> writeNamedOutput(CliContext& context, const QString& path, const QByteArray& bytes);

} // namespace vkm
