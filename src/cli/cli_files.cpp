#include "cli/cli_files.h"

#include "base/file_store.h"

namespace vkm {

bool isStandardStream(const QString& path)
{
    return path == QLatin1String("-");
}

std::optional<QByteArray> readNamedInput(CliContext& context, const QString& path, QString* error)
{
    if (!isStandardStream(path))
        return readWholeFile(path, error);
    QIODevice& input = context.standardInput();
    QByteArray bytes;
    // Until the end of the input, which a pipe may deliver in pieces.
    for (;;) {
        const QByteArray more = input.read(FileReadLimit + 1 - bytes.size());
        if (more.isEmpty())
            break;
        bytes += more;
        if (bytes.size() > FileReadLimit) {
            *error = QStringLiteral("Standard input holds more than %1 bytes; nothing was read.").arg(FileReadLimit);
            return std::nullopt;
        }
    }
    return bytes;
}

bool writeNamedOutput(CliContext& context, const QString& path, const QByteArray& bytes, QString* error)
{
    if (!isStandardStream(path))
        return writeFileAtomically(path, bytes, AtSymlink::ReplaceLinkedFile, error);
    context.out().flush();
    QIODevice& output = context.standardOutput();
    if (output.write(bytes) != bytes.size()) {
        *error = QStringLiteral("Cannot write to standard output: %1").arg(output.errorString());
        return false;
    }
    if (auto* file = qobject_cast<QFile*>(&output); file && !file->flush()) {
        *error = QStringLiteral("Cannot write to standard output: %1").arg(file->errorString());
        return false;
    }
    return true;
}

} // namespace vkm
