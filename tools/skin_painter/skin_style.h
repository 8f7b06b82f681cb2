#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

namespace vkm::skin {

// The colours of one skin set. Surfaces are flat where pictures and buttons sit on them, so that the
// opaque pictures join the background without a seam.
struct Palette {
    QColor accent;      // borders, lit segments, current buttons
    QColor accentDeep;  // pressed gradients
    QColor window;      // content area of the window and base of the page pictures
    QColor titleBar;    // title bar strip
    QColor sidebar;     // page button column
    QColor panel;       // panels inside the page pictures
    QColor panelEdge;   // their borders
    QColor rim;         // the outline of the window
    QColor control;     // normal buttons
    QColor controlEdge; // their borders
    QColor hover;       // buttons under the pointer
    QColor text;        // glyphs (close, minimise)
    QColor highlight;   // menu highlight blue
    QColor listBack;    // list background
};

// Set 1 orange, set 2 scarlet, set 3 cyan; the set-independent buttons use set 1.
Palette paletteOfSet(int set);

// The see-through colour of window and dialog pictures.
inline const QColor Maroon(128, 0, 0);

// An opaque image filled with one colour.
QImage filledImage(QSize size, const QColor& colour);

// A painter with antialiasing on.
void beginSmooth(QPainter& painter, QImage& image);

// A rounded panel with a thin border and, when headerHeight > 0, a darker header strip with an accent tick.
void drawPanel(QPainter& painter, const QRectF& rect, const Palette& palette, qreal headerHeight = 0);

// Colour between a and b: t = 0 gives a, t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, qreal t);

// Writes the image as PNG into folder/name.png; stops the program on failure.
void savePng(const QImage& image, const QString& folder, const QString& name);

} // namespace vkm::skin
