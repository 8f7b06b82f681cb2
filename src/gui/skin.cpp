/*
 * Resolves skin picture names to the set in use and decodes them, keeping pixmaps and compact
 * images in process-wide caches keyed by the lower-case resolved name. decodeSkinPicturesAhead
 * starts decodes on other threads, and the next load of the same name takes the result instead of
 * reading the file again. Labels remember the name they show, so showSkinPicturesOfSet can draw
 * them again after useSkinSet. The message window skin, its title placement and the conversion of
 * layout colours into palettes and style strings also live here.
 */
#include "gui/skin.h"

#include "base/resources.h"
#include "gui/picture_cache.h"
#include "gui/png_pictures.h"
#include "gui/window_mask.h"

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <future>
#include <map>

namespace vkm {

namespace {
// The name of the picture a label shows, for showing it again after a change of set.
const char* const ShownPictureProperty = "skinPicture";

int& setInUse()
{
    // Set 1 until useSkinSet is called.
    static int set = 1;
    return set;
}

// Pictures decoded once and kept, by lower-case name.
QHash<QString, QPixmap>& keptPictures()
{
    static QHash<QString, QPixmap> kept;
    return kept;
}

// Large pictures decoded once and kept in compact form, by lower-case name.
QHash<QString, QImage>& keptCompactPictures()
{
    static QHash<QString, QImage> kept;
    return kept;
}

// Pictures being decoded on other threads, by lower-case name, until they are asked for.
std::map<QString, std::future<QImage>>& picturesAhead()
{
    static std::map<QString, std::future<QImage>> ahead;
    return ahead;
}

// The picture decoded ahead under `name`, or a null image when none was.
QImage takeDecodedAhead(const QString& name)
{
    // Keys are lower case, as decodeSkinPicturesAhead stores them; get() waits if the thread is
    // still decoding, and the entry is erased because a future can be taken only once.
    const auto ahead = picturesAhead().find(name.toLower());
    if (ahead == picturesAhead().end())
        return {};
    QImage decoded = ahead->second.get();
    picturesAhead().erase(ahead);
    return decoded;
}
} // namespace

void decodeSkinPicturesAhead(const QStringList& names)
{
    for (const QString& asked : names) {
        const QString name = skinPictureOfSet(asked);
        const QString key = name.toLower();
        // Nothing is started for a picture already kept or already being decoded, so asking twice
        // costs one decode.
        if (!keptPictures().contains(key) && !keptCompactPictures().contains(key) && !picturesAhead().count(key))
            picturesAhead().emplace(key, std::async(std::launch::async, compactPictureOfFile, findResource(name)));
    }
}

void useSkinSet(int set)
{
    setInUse() = set;
}

QString skinPictureOfSet(const QString& name)
{
    const QString own = QStringLiteral("L%1_%2").arg(setInUse()).arg(name);
    // With set 2, "BackGround" becomes "L2_BackGround" when that resource is found, and stays
    // "BackGround" otherwise.
    return findResource(own).isEmpty() ? name : own;
}

void showSkinPicture(QLabel* label, const QString& name)
{
    label->setProperty(ShownPictureProperty, name);
    label->setPixmap(skinPicture(name));
}

void showSkinPicturesOfSet(QWidget* root)
{
    for (QLabel* label : root->findChildren<QLabel*>())
        if (const QVariant name = label->property(ShownPictureProperty); name.isValid())
            label->setPixmap(skinPicture(name.toString()));
}

QPixmap skinPicture(const QString& name)
{
    // The key is the resolved name, so after a change of set the same asked name finds the new
    // set's entry, not the old set's picture.
    const QString key = skinPictureOfSet(name).toLower();
    auto it = keptPictures().constFind(key);
    if (it != keptPictures().constEnd())
        return *it;
    const QPixmap picture = loadSkinPicture(name);
    keptPictures().insert(key, picture);
    return picture;
}

QPixmap loadSkinPicture(const QString& name)
{
    const QString shown = skinPictureOfSet(name);
    // A picture decoded ahead is converted from its compact image instead of being read from the
    // file again.
    if (QImage decoded = takeDecodedAhead(shown); !decoded.isNull())
        return QPixmap::fromImage(std::move(decoded));
    return QPixmap::fromImage(readPngFile(findResource(shown)));
}

QImage compactSkinPicture(const QString& name)
{
    const QString key = skinPictureOfSet(name).toLower();
    auto it = keptCompactPictures().constFind(key);
    if (it != keptCompactPictures().constEnd())
        return *it;
    const QImage picture = loadCompactSkinPicture(name);
    keptCompactPictures().insert(key, picture);
    return picture;
}

QImage loadCompactSkinPicture(const QString& name)
{
    const QString shown = skinPictureOfSet(name);
    if (QImage decoded = takeDecodedAhead(shown); !decoded.isNull())
        return decoded;
    return compactPictureOfFile(findResource(shown));
}

void maskMaroonPixels(QWidget* window, const QString& name, const QImage& background)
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
    // Without the picture the window falls back to 420 x 220, and the mask is skipped because the
    // converted image is null.
    window->resize(background.isNull() ? QSize(420, 220) : background.size());
    base->resize(window->size());
    maskMaroonPixels(window, name, background.toImage());
}

void placeInMessageTitleStrip(QWidget* title, int x)
{
    // Rows 221..259 of the picture; the rule is row 260.
    constexpr int StripTop = 221;
    constexpr int StripHeight = 39;
    // The title is centred in the 39 rows, and one taller than the strip is placed at its top: a
    // 19-pixel title goes to 221 + 10 = 231.
    title->move(x, StripTop + std::max(0, StripHeight - title->height()) / 2);
}

void setTextColour(QWidget* widget, const RgbColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor(colour.red, colour.green, colour.blue));
    widget->setPalette(palette);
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
