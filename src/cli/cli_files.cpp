/*
 * Reads and writes the files named on the command line, sending "-" to the context's standard
 * input and output instead of the file store. Named files go through readWholeFile and
 * writeFileAtomically; standard input is read piece by piece up to FileReadLimit.
 */
#include "cli/cli_files.h"

#include "base/file_store.h"

namespace vkm {

bool isStandardStream(const QString& path)
{
    return path == QLatin1String("-");
}

Result<QByteArray> readNamedInput(CliContext& context, const QString& path)
{
    if (!isStandardStream(path))
        return readWholeFile(path);
    QIODevice& input = context.standardInput();
    QByteArray bytes;
    // Until the end of the input, which a pipe may deliver in pieces.
    for (;;) {
        // Asks for at most one byte past the limit, so the loop stops once the input is over it:
        // with a limit of 100 and 60 bytes read, the next read asks for 41.
        const QByteArray more = input.read(FileReadLimit + 1 - bytes.size());
        if (more.isEmpty())
            break;
        bytes += more;
        if (bytes.size() > FileReadLimit)
            return failure(UserText::plain(
                QStringLiteral("Standard input holds more than %1 bytes; nothing was read.").arg(FileReadLimit)));
    }
    return bytes;
}

Result<ProfileFile> readProfile(CliContext& context, const QString& path)
{
    const Result<QByteArray> bytes = readNamedInput(context, path);
    if (!bytes)
        return failure(bytes.message());
    return profileFileFromBytes(*bytes, path, context.acceptedCodes());
}

Result<> writeNamedOutput(CliContext& context, const QString& path, const QByteArray& bytes)
{
    if (!isStandardStream(path))
        return writeFileAtomically(path, bytes, AtSymlink::ReplaceLinkedFile);
    // Text already on out() goes out first, so it is not mixed into the bytes written after it.
    context.out().flush();
    QIODevice& output = context.standardOutput();
    const auto notWritten = [](const QString& reason) {
        return failure(UserText::plain(QStringLiteral("Cannot write to standard output: %1").arg(reason)));
    };
    if (output.write(bytes) != bytes.size())
        return notWritten(output.errorString());
    // Only a QFile is flushed; any other device, such as a test buffer, is judged by its write
    // alone.
    if (auto* file = qobject_cast<QFile*>(&output); file && !file->flush())
        return notWritten(file->errorString());
    return {};
}

} // namespace vkm
