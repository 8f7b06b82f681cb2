#include "base/ini_file.h"

#include "base/file_store.h"

#include <QDir>
#include <QFileInfo>

namespace vkm {

namespace {

QString iniText(const QList<IniSection>& sections)
{
    QString text;
    for (const IniSection& section : sections) {
        if (!text.isEmpty())
            text += u'\n';
        text += u'[' + section.name + QStringLiteral("]\n");
        for (const IniEntry& entry : section.entries)
            text += entry.key + u'=' + entry.value + u'\n';
    }
    return text;
}

} // namespace

std::optional<IniDocument> readIniFile(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return IniDocument{};
    const std::optional<QByteArray> bytes = readWholeFile(path, error);
    if (!bytes)
        return std::nullopt;
    return IniDocument::parse(QString::fromUtf8(*bytes).split(u'\n'));
}

bool writeIniSection(const QString& path, const IniSection& section, QString* error)
{
    // A file that cannot be read is replaced by the one section rather than kept from being written.
    QList<IniSection> sections = readIniFile(path, nullptr).value_or(IniDocument{}).sections();
    sections.removeIf(
        [&](const IniSection& kept) { return kept.name.compare(section.name, Qt::CaseInsensitive) == 0; });
    sections.append(section);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("Cannot write %1: its folder %2 cannot be created")
                         .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(folder));
        return false;
    }
    return writeFileAtomically(path, iniText(sections).toUtf8(), AtSymlink::ReplaceLink, error);
}

} // namespace vkm
