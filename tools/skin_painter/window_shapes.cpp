/*
 * Paints the window and dialog backgrounds and gives them their outline: rounded bodies with one
 * or two corners cut off, plus a raised tab on the window's title bar. Each background starts as
 * an image filled with the rim colour, is painted inside its outline, stroked with a rim line, and
 * only after the painter ends has every pixel outside the outline replaced by the Maroon
 * see-through colour. Antialiased edge pixels therefore blend towards the rim colour rather than
 * towards maroon.
 */
#include "window_shapes.h"

#include <QLinearGradient>

namespace vkm::skin {

namespace {

// A triangle with its right angle 2 px outside the corner, reaching cut + 2 px along each edge;
// for (2, 660), cut 30 and directions (1, −1) the points are (0, 662), (32, 662) and (0, 630).
// Subtracting it cuts off the rounded corner and leaves a straight 45° edge.
QPainterPath cutCorner(const QPointF& corner, qreal cut, int xDirection, int yDirection)
{
    QPainterPath triangle;
    triangle.moveTo(corner + QPointF(-xDirection, -yDirection) * 2);
    triangle.lineTo(corner + QPointF(xDirection * cut, -yDirection * 2));
    triangle.lineTo(corner + QPointF(-xDirection * 2, yDirection * cut));
    triangle.closeSubpath();
    return triangle;
}

// Three slanted bars: the mark at the left of the title bar.
void drawMark(QPainter& painter, const QPointF& origin, const Palette& palette)
{
    for (int i = 0; i < 3; ++i) {
        QPainterPath bar;
        // Three parallelograms 9 px apart, each 5 px wide and 22 px tall, leaning left as they go
        // down; only the middle one is in the full accent colour.
        const qreal x = origin.x() + i * 9;
        bar.moveTo(x + 8, origin.y());
        bar.lineTo(x + 13, origin.y());
        bar.lineTo(x + 5, origin.y() + 22);
        bar.lineTo(x, origin.y() + 22);
        bar.closeSubpath();
        painter.fillPath(bar, i == 1 ? palette.accent : mix(palette.accent, palette.titleBar, 0.45));
    }
}

void strokeRim(QPainter& painter, const QPainterPath& outline, const Palette& palette)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette.rim, 2));
    painter.drawPath(outline);
}

} // namespace

QPainterPath windowOutline()
{
    QPainterPath body;
    body.addRoundedRect(QRectF(2, 8, 1026, 652), 14, 14);
    QPainterPath tab;
    // The tab's bottom at y = 9 overlaps the body's top at y = 8, so the union joins the two
    // shapes without a gap.
    tab.moveTo(352, 9);
    tab.lineTo(384, 2);
    tab.lineTo(646, 2);
    tab.lineTo(678, 9);
    tab.closeSubpath();
    QPainterPath outline = body.united(tab);
    outline = outline.subtracted(cutCorner(QPointF(2, 660), 30, 1, -1));
    outline = outline.subtracted(cutCorner(QPointF(1028, 660), 24, -1, -1));
    return outline.simplified();
}

void clearOutside(QImage& image, const QPainterPath& outline)
{
    QImage mask(image.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter painter(&mask);
    // Without antialiasing each mask pixel is either inside (white) or outside (0), so no edge
    // pixel is left half-marked.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(outline, Qt::white);
    painter.end();
    const QRgb maroon = Maroon.rgb();
    for (int y = 0; y < image.height(); ++y) {
        const uchar* maskLine = mask.constScanLine(y);
        // Writing QRgb values straight into the scanline relies on the image being Format_RGB32,
        // as filledImage makes it.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (maskLine[x] == 0)
                line[x] = maroon;
    }
}

QImage windowBackground(const Palette& palette)
{
    QImage image = filledImage(WindowSize, palette.rim);
    const QPainterPath outline = windowOutline();
    QPainter painter;
    beginSmooth(painter, image);
    painter.fillPath(outline, palette.window);

    // Title bar with the raised tab, an accent line under it that fades out at both ends.
    painter.save();
    painter.setClipPath(outline);
    // The title bar fill is clipped to the outline, so it takes the shape of the rounded top and
    // the tab.
    painter.fillRect(QRectF(0, 0, WindowSize.width(), TitleBarRect.bottom()), palette.titleBar);
    // The gradient is at full accent from 25% to 75% of its length (about x 278 to 753) and fades
    // into the title bar colour towards x 40 and x 990.
    QLinearGradient line(40, 0, 990, 0);
    line.setColorAt(0, palette.titleBar);
    line.setColorAt(0.25, palette.accent);
    line.setColorAt(0.75, palette.accent);
    line.setColorAt(1, palette.titleBar);
    painter.fillRect(QRectF(40, TitleBarRect.bottom(), 950, 2), line);
    for (int i = 0; i < 5; ++i) { // slanted ticks in the tab
        QPainterPath tick;
        // Five ticks start 16 px apart from x = 479, and the middle one (i = 2) is in the full
        // accent colour.
        const qreal x = 479 + i * 16;
        tick.moveTo(x + 6, 6);
        tick.lineTo(x + 14, 6);
        tick.lineTo(x + 8, 14);
        tick.lineTo(x, 14);
        tick.closeSubpath();
        painter.fillPath(tick, i == 2 ? palette.accent : mix(palette.accent, palette.titleBar, 0.6));
    }
    painter.restore();
    // The mark is drawn after restore, so the title bar clip no longer applies to it.
    drawMark(painter, QPointF(24, 24), palette);

    // Page button column and content area.
    QPainterPath sidebar;
    sidebar.addRoundedRect(SidebarRect, 8, 8);
    painter.fillPath(sidebar, palette.sidebar);
    painter.setPen(QPen(palette.panelEdge, 1));
    painter.drawPath(sidebar);
    // A divider 92 px above the sidebar's bottom, inset 14 px on each side.
    painter.fillRect(QRectF(SidebarRect.left() + 14, SidebarRect.bottom() - 92, SidebarRect.width() - 28, 1),
                     palette.panelEdge);
    QPainterPath content;
    content.addRoundedRect(ContentRect.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    // The content area is only outlined, using the panelEdge pen still set from the sidebar, and
    // keeps the window fill inside.
    painter.drawPath(content);

    // The 2 px rim stroke is centred on the outline; clearOutside then replaces its outer half
    // with maroon, leaving the inner half as the visible rim.
    strokeRim(painter, outline, palette);
    painter.end();
    clearOutside(image, outline);
    return image;
}

QImage dialogBackground(const Palette& palette)
{
    QImage image = filledImage(DialogSize, palette.rim);
    QPainterPath outline;
    outline.addRoundedRect(DialogPanelRect, 10, 10);
    // Only the bottom-left corner of the dialog is cut, by 18 px.
    outline = outline.subtracted(cutCorner(DialogPanelRect.bottomLeft(), 18, 1, -1)).simplified();
    QPainter painter;
    beginSmooth(painter, image);
    painter.fillPath(outline, palette.panel);
    painter.save();
    painter.setClipPath(outline);
    painter.fillRect(QRectF(DialogPanelRect.left(), DialogPanelRect.top(), DialogPanelRect.width(), 40),
                     palette.titleBar);
    // A 2 px accent line runs right under the 40 px title strip.
    painter.fillRect(QRectF(DialogPanelRect.left(), DialogPanelRect.top() + 40, DialogPanelRect.width(), 2),
                     palette.accent);
    painter.restore();
    strokeRim(painter, outline, palette);
    painter.end();
    clearOutside(image, outline);
    return image;
}

} // namespace vkm::skin
