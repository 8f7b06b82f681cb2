#include "image/patch_file.h"

#include "base/file_store.h"

#include <QDir>
#include <algorithm>

namespace vkm {

std::optional<PatchFile> readPatchFile(const QString& path, QString* error)
{
    const std::optional<QByteArray> bytes = readWholeFile(path, error);
    if (!bytes)
        return std::nullopt;
    // A short file would leave part of the previous patch in place and program a mixture: refuse it.
    if (bytes->size() < static_cast<qsizetype>(PatchFileSize)) {
        *error = QStringLiteral("%1 is too short for patch code: it holds %2 bytes, a patch file has %3")
                     .arg(QDir::toNativeSeparators(path))
                     .arg(bytes->size())
                     .arg(PatchFileSize);
        return std::nullopt;
    }
    PatchFile patch;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->constData());
    std::copy_n(data, patch.header.size(), patch.header.begin());
    std::copy_n(data + patch.header.size(), patch.code.size(), patch.code.begin());
    return patch;
}

} // namespace vkm
