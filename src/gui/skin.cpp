#include "gui/skin.h"

#include "base/resources.h"

#include <QBitmap>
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
    QPixmap picture;
    const QString path = findResource(name);
    if (!path.isEmpty())
        picture.load(path);
    cache.insert(key, picture);
    return picture;
}

void maskMaroonPixels(QWidget* window, const QPixmap& background)
{
    if (!background.isNull())
        window->setMask(background.createMaskFromColor(QColor(128, 0, 0), Qt::MaskInColor));
}

void showMessageSkin(QWidget* window)
{
    const QPixmap background = skinPicture(QStringLiteral("Msg"));
    auto* base = new QLabel(window);
    base->setPixmap(background);
    window->resize(background.isNull() ? QSize(420, 220) : background.size());
    base->resize(window->size());
    maskMaroonPixels(window, background);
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
