#include "gui/skin.h"

#include "base/resources.h"

#include <QHash>

namespace vkm {

QPixmap skinPicture(const QString& name)
{
    static QHash<QString, QPixmap> cache;
    const QString key = name.toLower();
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QPixmap picture;
    const QString path = findResource(name);
    if (!path.isEmpty())
        picture.load(path);
    cache.insert(key, picture);
    return picture;
}

} // namespace vkm
