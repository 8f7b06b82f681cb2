#include "settings/pointer_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace vkm {

namespace {
const QString Group = QStringLiteral("Pointer");
}

PointerStore::PointerStore(QString path) : path_(std::move(path))
{
    if (path_.isEmpty())
        path_ = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/pointer.ini");
}

std::optional<PointerValues> PointerStore::read() const
{
    if (!QFileInfo(path_).isFile())
        return std::nullopt;
    QSettings file(path_, QSettings::IniFormat);
    file.beginGroup(Group);
    PointerValues values;
    for (const QString& name : file.childKeys())
        values.insert(name, file.value(name).toString());
    return values;
}

bool PointerStore::write(const PointerValues& values, QString* error) const
{
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSettings file(path_, QSettings::IniFormat);
    file.beginGroup(Group);
    for (auto it = values.begin(); it != values.end(); ++it)
        file.setValue(it.key(), it.value());
    file.endGroup();
    file.sync();
    if (file.status() == QSettings::NoError)
        return true;
    if (error)
        *error = QStringLiteral("The pointer settings could not be written to %1.").arg(path_);
    return false;
}

} // namespace vkm
