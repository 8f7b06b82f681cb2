/*
 * Reads, checks and writes profile files, each a whole raw device image. profileFileFromBytes
 * tests in a fixed order (exact size, then the I2C marker, then the identity codes) and returns
 * the first refusal. Sections with a wrong checksum are only listed. readProfileFile puts the file
 * read in front of these checks, and sectionList turns the listed sections into message text.
 */
#include "image/profile_file.h"

#include "base/file_store.h"
#include "device/device_info_check.h"

#include <QDir>
#include <QStringList>
#include <algorithm>

namespace vkm {

namespace {

// Shown as manufacturer/product in the refusal message, for both the file's codes and each
// accepted pair.
QString codePairText(const CodePair& pair)
{
    return QStringLiteral("%1/%2").arg(pair.manufacturer).arg(pair.product);
}

} // namespace

Result<ProfileFile> profileFileFromBytes(const QByteArray& bytes, const QString& path, const AcceptedCodes& accepted)
{
    // A shorter file would mix its bytes with whatever the editor held before; a longer one is not a profile.
    if (bytes.size() != static_cast<qsizetype>(image::Size))
        return failure(UserText::fromTable(
            QStringLiteral("Str947"),
            {QDir::toNativeSeparators(path), QString::number(bytes.size()), QString::number(image::Size)}));
    ProfileFile file;
    // The size check above makes this copy fill the image exactly.
    std::copy_n(bytes.begin(), file.image.size(), file.image.begin());
    if (file.image[image::MemoryTypeMarker] != image::I2CMarker)
        return failure(UserText::plain(ProfileFileMarkerError));
    // The identity codes are the first two bytes of the identity block.
    const CodePair codes{file.image[image::Identity.offset], file.image[image::Identity.offset + 1]};
    if (!identityAccepted(codes, accepted))
        return failure(UserText::fromTable(QStringLiteral("Str948"),
                                           {QDir::toNativeSeparators(path), codePairText(codes),
                                            codePairText(accepted.pairA), codePairText(accepted.pairB)}));
    // Checksums are examined only after the file is accepted, on its unchanged bytes; no section
    // is repaired here.
    file.invalidSections = invalidSections(file.image);
    return file;
}

Result<ProfileFile> readProfileFile(const QString& path, const AcceptedCodes& accepted)
{
    const Result<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return failure(bytes.message());
    return profileFileFromBytes(*bytes, path, accepted);
}

QString sectionList(const std::vector<Section>& sections)
{
    QStringList names;
    // An empty list gives an empty text.
    for (const Section section : sections)
        names << QString::fromLatin1(sectionName(section));
    return names.join(QStringLiteral(", "));
}

Result<> writeProfileFile(const QString& path, const DeviceImage& image)
{
    const QByteArray bytes(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
    return writeFileAtomically(path, bytes, AtSymlink::ReplaceLinkedFile);
}

} // namespace vkm
