#include "image/patch_file.h"

#include "base/file_store.h"

#include <QDir>
#include <algorithm>

namespace vkm {

Result<PatchFile> readPatchFile(const QString& path)
{
    const Result<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return failure(bytes.message());
    // A short file would leave part of the previous patch in place and program a mixture: refuse it.
    if (bytes->size() < static_cast<qsizetype>(PatchFileSize))
        return failure(UserText::fromTable(
            QStringLiteral("Str940"),
            {QDir::toNativeSeparators(path), QString::number(bytes->size()), QString::number(PatchFileSize)}));
    PatchFile patch;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->constData());
    std::copy_n(data, patch.header.size(), patch.header.begin());
    std::copy_n(data + patch.header.size(), patch.code.size(), patch.code.begin());
    return patch;
}

} // namespace vkm
