/*
 * Reads the program's INI settings files and rewrites one section of them: readIniFile parses the
 * bytes as UTF-8 lines, and writeIniSection reads the file, swaps one section and writes the whole
 * text back atomically, replacing a link rather than writing through it.
 */
#include "base/ini_file.h"

#include "base/file_store.h"

#include <QDir>
#include <QFileInfo>

namespace vkm {

namespace {

// Sections are separated by one blank line, and keys keep their given case and order; comments and
// lines the parser dropped are not written back.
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

Result<IniDocument> readIniFile(const QString& path)
{
    const QFileInfo info(path);
    // A dangling link does not exist for QFileInfo but is still read, so its failure is reported
    // rather than taken for a missing file.
    if (!info.exists() && !info.isSymLink())
        return IniDocument{};
    const Result<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return failure(bytes.message());
    return IniDocument::parse(QString::fromUtf8(*bytes).split(u'\n'));
}

Result<> writeIniSection(const QString& path, const IniSection& section)
{
    // A file that cannot be read is replaced by the one section rather than kept from being written.
    QList<IniSection> sections = readIniFile(path).value_or(IniDocument{}).sections();
    // Every section of that name, in any case, is removed, and the new one goes at the end.
    sections.removeIf(
        [&](const IniSection& kept) { return kept.name.compare(section.name, Qt::CaseInsensitive) == 0; });
    sections.append(section);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return failure(UserText::fromTable(QStringLiteral("Str1074"), // "Cannot write %1: its folder %2 cannot..."
                                           {QDir::toNativeSeparators(path), QDir::toNativeSeparators(folder)}));
    return writeFileAtomically(path, iniText(sections).toUtf8(), AtSymlink::ReplaceLink);
}

} // namespace vkm
