#pragma once

#include "shell/layout_ini.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace vkm {

// The set whose own pictures are shown: a picture "L<set>_<name>" stands in for "<name>" where it exists.
void useSkinSet(int set);
// The picture that stands for `name` in the set in use.
QString skinPictureOfSet(const QString& name);

// A skin picture by its resource name ("L1_BackGround", "SetS_02"); a null pixmap when there is none.
// Pictures are decoded once and kept, since buttons swap them on every hover.
QPixmap skinPicture(const QString& name);
// The same, decoded on every call and not kept: for the large pictures only one page or dialog shows at a time.
QPixmap loadSkinPicture(const QString& name);
// A large skin picture in compact form (see compactPicture), for a PictureLabel: decoded once and kept, for the
// background every page shares.
QImage compactSkinPicture(const QString& name);
// The same, decoded on every call and not kept: for the picture only the page shown holds.
QImage loadCompactSkinPicture(const QString& name);
// Starts decoding `names` on other threads, in compact form; the next skinPicture, loadSkinPicture,
// compactSkinPicture or loadCompactSkinPicture of each takes the result.
// Only for pictures that are sure to be asked for: one never asked for stays decoded.
void decodeSkinPicturesAhead(const QStringList& names);

// Shows skin picture `name` in `label`, and remembers the name so that a change of set shows the set's own.
void showSkinPicture(QLabel* label, const QString& name);
// Shows again, in the set in use, the skin pictures of `root` and its children shown by showSkinPicture.
void showSkinPicturesOfSet(QWidget* root);

// Makes the maroon (128, 0, 0) pixels of skin picture `name` (decoded as `background`) see-through in `window`.
void maskMaroonPixels(QWidget* window, const QString& name, const QImage& background);

// A skinned message window: the "Msg" picture behind everything, the window its size (420 x 220 without the
// picture), its maroon pixels see-through.
void showMessageSkin(QWidget* window);

// Moves `title` to `x` in the title strip of the "Msg" picture, centred in its height, above the rule that
// ends the strip.
void placeInMessageTitleStrip(QWidget* title, int x);

// Draws the text of `widget` in `colour` through its palette. A style sheet would do the same, but gives every
// widget that has one a style object and rule caches of its own, which stay as long as the widget does.
void setTextColour(QWidget* widget, const RgbColor& colour);

// "rgb(r,g,b)" and the style sheet "color: rgb(r,g,b);" of a layout colour.
QString colourName(const RgbColor& colour);
QString colourStyle(const RgbColor& colour);

} // namespace vkm
