#include "gui/skin.h"

#include "base/resources.h"
#include "gui/window_mask.h"

#include <QHash>
#include <QLabel>
#include <QWidget>

namespace vkm {

QPixmap skinPicture(const QString& name)
{
    static QHash<QString, QPixmap> cache;
    const QString key = name.toLower();
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    const QPixmap picture = loadSkinPicture(name);
    cache.insert(key, picture);
    return picture;
}

QPixmap loadSkinPicture(const QString& name)
{
    QPixmap picture;
    const QString path = findResource(name);
    if (!path.isEmpty())
        picture.load(path);
    return picture;
}

void maskMaroonPixels(QWidget* window, const QString& name, const QPixmap& background)
{
    if (!background.isNull())
        window->setMask(maroonMask(name, background));
}

void showMessageSkin(QWidget* window)
{
    const QString name = QStringLiteral("Msg");
    const QPixmap background = loadSkinPicture(name);
    auto* base = new QLabel(window);
    base->setPixmap(background);
    window->resize(background.isNull() ? QSize(420, 220) : background.size());
    base->resize(window->size());
    maskMaroonPixels(window, name, background);
}

QString colourName(const RgbColor& colour)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(colour.red).arg(colour.green).arg(colour.blue);
}

QString colourStyle(const RgbColor& colour)
{
    return QStringLiteral("color: %1;").arg(colourName(colour));
}

} // namespace vkm
