/*
 * Paints the opaque panel pictures behind the skin's pages and a few set-independent pictures,
 * each on an image filled with the palette's window colour (the loading frames use the title bar
 * colour). The page pictures read control positions from the layout section and subtract the
 * page's own origin ("P2", "P3", "P4" or "P6"), so panels and separators follow wherever the
 * layout puts the controls. Every function opens its own painter with beginSmooth and ends it
 * before returning the image, which keeps the functions independent of each other.
 */
#include "page_pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>

namespace vkm::skin {

namespace {

// A control's position relative to its page picture.
QPointF at(const LayoutSection& layout, const QString& name, QPoint origin)
{
    // Turns a window position into picture coordinates: a control at (520, 300) on a page whose
    // origin is (500, 120) lands at (20, 180).
    return layout.position(name) - origin;
}

// A one-pixel line in a colour 60% of the way from the panel towards its border, so it reads
// fainter than panel edges.
void separator(QPainter& painter, qreal x1, qreal x2, qreal y, const Palette& palette)
{
    painter.fillRect(QRectF(x1, y, x2 - x1, 1), mix(palette.panel, palette.panelEdge, 0.6));
}

} // namespace

QImage advancedPagePicture(const Palette& palette, const LayoutSection& layout)
{
    const QPoint origin = layout.position(QStringLiteral("P2"));
    QImage image = filledImage(QSize(800, 374), palette.window);
    QPainter painter;
    beginSmooth(painter, image);
    drawPanel(painter, QRectF(0, 0, 470, 374), palette, 24);
    drawPanel(painter, QRectF(482, 0, 318, 250), palette, 24);
    drawPanel(painter, QRectF(482, 262, 318, 112), palette, 24);
    // Separators go above DPI rows 2 to 8 only, between rows, so there is none above the first
    // row.
    for (int n = 2; n <= 8; ++n) {
        const qreal y = at(layout, QStringLiteral("DPI%1_Color").arg(n), origin).y();
        separator(painter, 8, 420, y - 3, palette);
    }
    const QPointF aim = at(layout, QStringLiteral("AIMDPI_Steps"), origin);
    // A full-strength panelEdge line above the AIMDPI row marks it off more strongly than the DPI
    // separators, with an accent tick just below it.
    painter.fillRect(QRectF(8, aim.y() - 7, 454, 1), palette.panelEdge);
    painter.fillRect(QRectF(10, aim.y() + 3, 3, 12), palette.accent);
    for (const char* row : {"IsControl", "DbSpd", "ScrSpd", "IsScreen"}) {
        const qreal y = at(layout, QString::fromLatin1(row), origin).y();
        separator(painter, 494, 788, y - 10, palette);
    }
    painter.end();
    return image;
}

QImage lightingPagePicture(const Palette& palette, const LayoutSection& layout)
{
    const QPoint origin = layout.position(QStringLiteral("P3"));
    QImage image = filledImage(QSize(804, 378), palette.window);
    QPainter painter;
    beginSmooth(painter, image);
    drawPanel(painter, QRectF(0, 0, 300, 378), palette, 28);
    drawPanel(painter, QRectF(312, 0, 492, 378), palette, 28);
    // Separators above LED modes 2 to 6 split the mode list; the first mode gets none.
    for (int n = 2; n <= 6; ++n) {
        const qreal y = at(layout, QStringLiteral("LEDMode%1").arg(n), origin).y();
        separator(painter, 12, 288, y - 15, palette);
    }
    const qreal colours = at(layout, QStringLiteral("LEDColor1"), origin).y();
    separator(painter, 324, 792, colours - 24, palette);
    // A spectrum strip with a soft glow under the colour swatches.
    const QRectF strip(330, colours + 92, 450, 10);
    QLinearGradient spectrum(strip.left(), 0, strip.right(), 0);
    // Hues 0, 60, …, 300 and then 360 % 360 = 0 again, so the strip ends in the same red it starts
    // with.
    for (int i = 0; i <= 6; ++i)
        spectrum.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 230, 255));
    QPainterPath bar;
    bar.addRoundedRect(strip, 5, 5);
    // The glow is a copy of the strip grown by 4 px on each side at 18% opacity; save and restore
    // keep that opacity from reaching the bar painted next.
    painter.save();
    painter.setOpacity(0.18);
    QPainterPath glow;
    glow.addRoundedRect(strip.adjusted(-4, -4, 4, 4), 9, 9);
    painter.fillPath(glow, spectrum);
    painter.restore();
    painter.fillPath(bar, spectrum);
    painter.end();
    return image;
}

QImage macroPagePicture(const Palette& palette, const LayoutSection& layout)
{
    const QPoint origin = layout.position(QStringLiteral("P4"));
    QImage image = filledImage(QSize(802, 376), palette.window);
    QPainter painter;
    beginSmooth(painter, image);
    // One panel per list; it starts at y = 4 and reaches 8 px below the list's bottom, with 8 px
    // of margin left and right.
    for (const char* list : {"PCMacroName", "MseMacroName", "MacroContent"}) {
        const QString name = QString::fromLatin1(list);
        const QPointF topLeft = at(layout, name, origin);
        // 200 and 300 are the fallbacks handed to layout.integer for the list's width and height.
        const qreal width = layout.integer(name + QStringLiteral("_W"), 200);
        const qreal height = layout.integer(name + QStringLiteral("_H"), 300);
        drawPanel(painter, QRectF(topLeft.x() - 8, 4, width + 16, topLeft.y() + height + 8 - 4), palette, 28);
    }
    painter.end();
    return image;
}

QImage firePagePicture(const Palette& palette, const LayoutSection& layout)
{
    const QPoint origin = layout.position(QStringLiteral("P6"));
    QImage image = filledImage(QSize(720, 650), palette.window);
    QPainter painter;
    beginSmooth(painter, image);
    const QPointF first = at(layout, QStringLiteral("Fire1"), origin);
    const QPointF last = at(layout, QStringLiteral("Fire7"), origin);
    // The left panel is 144 px wide, starts 12 px left of Fire1 and ends at Fire7's top plus 68
    // (56 for the last row plus a 12 px margin).
    drawPanel(painter, QRectF(first.x() - 12, 8, 144, last.y() + 56 + 12 - 8), palette, 24);
    const QPointF marker = at(layout, QStringLiteral("GunMode1"), origin);
    const QPointF hasLeft = at(layout, QStringLiteral("IsHasLK"), origin);
    // x ends at marker.x() − 40 + 720 − marker.x() + 28 = 708, so the right panel always stops 12
    // px short of the picture's right edge, wherever GunMode1 sits.
    drawPanel(painter, QRectF(marker.x() - 40, 8, 720 - marker.x() + 28, hasLeft.y() + 40 - 8), palette, 24);
    for (const char* row : {"FireX1", "FireX1_Offset", "FireY1", "FireY1_Offset", "FireTime1", "FireColor1"}) {
        const qreal y = at(layout, QString::fromLatin1(row), origin).y();
        // Rows whose position falls below the 650 px picture get no separator.
        if (y < 650)
            separator(painter, marker.x() - 28, 700, y - 8, palette);
    }
    painter.end();
    return image;
}

QImage updatePicture(const Palette& palette, const QRect& webLink)
{
    const QRectF picture(0, 0, 540, 102);
    QImage image = filledImage(picture.size().toSize(), palette.window);
    QPainter painter;
    beginSmooth(painter, image);
    drawPanel(painter, picture, palette);
    // A chip with pins and an arrow rising out of it.
    const QRectF chip(30, 28, 46, 46);
    painter.setPen(QPen(palette.controlEdge, 2));
    // Four pins at offsets 8, 18, 28 and 38 on the 46 px chip, 8 px long above and below; they are
    // drawn before the body, which then covers where they meet it.
    for (int i = 0; i < 4; ++i) {
        const qreal offset = 8 + i * 10;
        painter.drawLine(QPointF(chip.left() + offset, chip.top() - 8), QPointF(chip.left() + offset, chip.top()));
        painter.drawLine(QPointF(chip.left() + offset, chip.bottom()),
                         QPointF(chip.left() + offset, chip.bottom() + 8));
    }
    painter.setBrush(palette.control);
    painter.drawRoundedRect(chip, 5, 5);
    painter.setPen(QPen(palette.accent, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The chip's centre x is 30 + 23 = 53, so the arrow rises through the middle of the chip.
    painter.drawLine(QPointF(53, 64), QPointF(53, 40));
    painter.drawPolyline(QList<QPointF>{{44, 49}, {53, 40}, {62, 49}});
    // The web link label lies over a globe and an arrow; a trace runs from the chip up to the globe.
    const QRectF link = QRectF(webLink).intersected(picture.adjusted(8, 8, -8, -8));
    // With the 30 px WebLinkSize height the radius is min(13, 14) = 13; a shorter label shrinks
    // the globe to fit.
    const qreal radius = qMin<qreal>(13, link.height() / 2 - 1);
    const QPointF globe(link.left() + radius + 4, link.center().y());
    painter.setPen(QPen(mix(palette.accent, palette.panel, 0.55), 2, Qt::DashLine));
    // The brush still holds the chip colour; clearing it keeps the trace and the globe's ellipses
    // unfilled.
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(
        QList<QPointF>{{96, chip.center().y()}, {globe.x(), chip.center().y()}, {globe.x(), globe.y() + radius + 4}});
    painter.setPen(QPen(palette.accent, 2));
    painter.drawEllipse(globe, radius, radius);
    // A narrow ellipse at 0.4 of the radius forms the meridian and the horizontal line the
    // equator.
    painter.drawEllipse(globe, radius * 0.4, radius);
    painter.drawLine(globe - QPointF(radius, 0), globe + QPointF(radius, 0));
    const qreal arrowEnd = link.right() - 6;
    painter.drawLine(QPointF(globe.x() + radius + 10, globe.y()), QPointF(arrowEnd, globe.y()));
    painter.drawPolyline(
        QList<QPointF>{{arrowEnd - 7, globe.y() - 6}, {arrowEnd, globe.y()}, {arrowEnd - 7, globe.y() + 6}});
    painter.end();
    return image;
}

QImage insertPanelPicture(const Palette& palette, int kind)
{
    QImage image = filledImage(QSize(207, 162), palette.window);
    QPainter painter;
    beginSmooth(painter, image);
    drawPanel(painter, QRectF(0, 0, 207, 162), palette, 0);
    painter.setPen(QPen(mix(palette.panel, palette.controlEdge, 0.7), 3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QPointF c(176, 132);
    // Any kind other than 0 or 1 draws the cross hair; every icon is centred at (176, 132), near
    // the bottom right corner.
    if (kind == 0) { // clock
        painter.drawEllipse(c, 18, 18);
        painter.drawLine(c, c + QPointF(0, -11));
        painter.drawLine(c, c + QPointF(8, 4));
    } else if (kind == 1) { // key cap
        painter.drawRoundedRect(QRectF(c.x() - 18, c.y() - 15, 36, 30), 6, 6);
        painter.drawLine(c + QPointF(-8, 6), c + QPointF(8, 6));
    } else { // cross hair
        painter.drawEllipse(c, 15, 15);
        painter.drawLine(c + QPointF(-22, 0), c + QPointF(22, 0));
        painter.drawLine(c + QPointF(0, -22), c + QPointF(0, 22));
    }
    painter.end();
    return image;
}

QImage loadingFrame(const Palette& palette, int frame, int frames)
{
    QImage image = filledImage(QSize(200, 192), palette.titleBar);
    QPainter painter;
    beginSmooth(painter, image);
    painter.setPen(QPen(palette.panelEdge, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 199, 191), 10, 10);
    const QPointF centre(100, 84);
    const int segments = frames;
    for (int i = 0; i < segments; ++i) {
        // The segment `frame` is brightest; the ones before it fade out behind it.
        const int age = (frame - i + segments) % segments;
        const qreal strength = age == 0 ? 1.0 : qMax(0.0, 0.75 - age * 0.18);
        // Segment 0 sits at −90°, which is straight up because y grows downward; later segments
        // follow clockwise.
        const qreal angle = qDegreesToRadians(-90.0 + i * 360.0 / segments);
        const QPointF direction(qCos(angle), qSin(angle));
        painter.setPen(QPen(mix(QColor(44, 45, 51), palette.accent, strength), 7, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre + direction * 26, centre + direction * 40);
    }
    // A short lit run that travels along the track under the ring.
    const QRectF track(30, 150, 140, 4);
    painter.fillRect(track, QColor(44, 45, 51));
    const qreal runWidth = 40;
    // The run moves from x = 30 at frame 0 to x = 130 at the last frame, where its right end meets
    // the track's end at 170.
    const qreal x = track.left() + (track.width() - runWidth) * frame / qMax(1, frames - 1);
    painter.fillRect(QRectF(x, track.top(), runWidth, track.height()), palette.accent);
    painter.end();
    return image;
}

} // namespace vkm::skin
