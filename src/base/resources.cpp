/*
 * Indexes every file in the program's Qt resources once, on the first lookup, by lower-cased base
 * name, so a resource is found by its name in any case.
 */
#include "base/resources.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace vkm {

namespace {

QHash<QString, QString> buildIndex()
{
    QHash<QString, QString> index;
    QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Qt's own resources are left out so that their names cannot take a program name.
        if (path.startsWith(QLatin1String(":/qt-project.org")))
            continue;
        // ":/a/Lang2.ini" indexes as "lang2"; of two files with the same name, the one iterated
        // last is kept.
        index.insert(QFileInfo(path).completeBaseName().toLower(), path);
    }
    return index;
}

} // namespace

QString findResource(const QString& name)
{
    static const QHash<QString, QString> index = buildIndex();
    return index.value(name.toLower());
}

QByteArray loadResource(const QString& name)
{
    const QString path = findResource(name);
    if (path.isEmpty())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace vkm
