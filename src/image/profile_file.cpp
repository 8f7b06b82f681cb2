#include "image/profile_file.h"

#include "base/file_store.h"
#include "device/device_info_check.h"

#include <QDir>
#include <QStringList>
#include <algorithm>

namespace vkm {

namespace {

QString codePairText(const CodePair& pair)
{
    return QStringLiteral("%1/%2").arg(pair.manufacturer).arg(pair.product);
}

} // namespace

std::optional<ProfileFile> profileFileFromBytes(const QByteArray& bytes, const QString& path,
                                                const AcceptedCodes& accepted, const LanguageTable& table,
                                                QString* error)
{
    // A shorter file would mix its bytes with whatever the editor held before; a longer one is not a profile.
    if (bytes.size() != static_cast<qsizetype>(image::Size)) {
        *error =
            table.text(QStringLiteral("Str947")).arg(QDir::toNativeSeparators(path)).arg(bytes.size()).arg(image::Size);
        return std::nullopt;
    }
    ProfileFile file;
    std::copy_n(bytes.begin(), file.image.size(), file.image.begin());
    if (file.image[image::MemoryTypeMarker] != image::I2CMarker) {
        *error = ProfileFileMarkerError;
        return std::nullopt;
    }
    const CodePair codes{file.image[image::Identity.offset], file.image[image::Identity.offset + 1]};
    if (!identityAccepted(codes, accepted)) {
        *error = table.text(QStringLiteral("Str948"))
                     .arg(QDir::toNativeSeparators(path), codePairText(codes), codePairText(accepted.pairA),
                          codePairText(accepted.pairB));
        return std::nullopt;
    }
    file.invalidSections = invalidSections(file.image);
    return file;
}

std::optional<ProfileFile> readProfileFile(const QString& path, const AcceptedCodes& accepted,
                                           const LanguageTable& table, QString* error)
{
    const std::optional<QByteArray> bytes = readWholeFile(path, error);
    return bytes ? profileFileFromBytes(*bytes, path, accepted, table, error) : std::nullopt;
}

QString sectionList(const std::vector<Section>& sections)
{
    QStringList names;
    for (const Section section : sections)
        names << QString::fromLatin1(sectionName(section));
    return names.join(QStringLiteral(", "));
}

bool writeProfileFile(const QString& path, const DeviceImage& image, QString* error)
{
    const QByteArray bytes(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
    return writeFileAtomically(path, bytes, AtSymlink::ReplaceLinkedFile, error);
}

} // namespace vkm
