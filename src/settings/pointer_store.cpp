/*
 * Reads and writes the pointer values as one INI section named "Pointer" in a file whose path is
 * fixed at construction. read() merges every section of that name, matched without regard to case,
 * into one set of values. It returns nothing when the file cannot be read, logging a warning, or
 * when the file holds no such section. write() emits the entries sorted by name.
 */
#include "settings/pointer_store.h"

#include "base/ini_file.h"

#include <QStandardPaths>

namespace vkm {

namespace {
const QString PointerGroup = QStringLiteral("Pointer");
}

PointerStore::PointerStore(QString path) : path_(std::move(path))
{
    // An empty path is replaced once, here, so path() always returns the file that is actually
    // used.
    if (path_.isEmpty())
        path_ = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/pointer.ini");
}

std::optional<PointerValues> PointerStore::read() const
{
    const Result<IniDocument> file = readIniFile(path_);
    if (!file) {
        qWarning("%s", qPrintable(logText(file.message())));
        return std::nullopt;
    }
    // The optional stays empty unless a matching section exists, so a file without the group reads
    // the same as having no store.
    std::optional<PointerValues> values;
    for (const IniSection& section : file->sections()) {
        if (section.name.compare(PointerGroup, Qt::CaseInsensitive) != 0)
            continue;
        if (!values)
            values.emplace();
        for (const IniEntry& entry : section.entries)
            values->insert(entry.key, entry.value); // a later entry of the same name wins
    }
    return values;
}

Result<> PointerStore::write(const PointerValues& values) const
{
    IniSection section{PointerGroup, {}};
    QStringList names = values.keys();
    names.sort(); // the same values always make the same file
    for (const QString& name : names)
        section.entries.append(IniEntry{name, values.value(name)});
    return writeIniSection(path_, section);
}

} // namespace vkm
