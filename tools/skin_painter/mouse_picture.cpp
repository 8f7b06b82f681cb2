/*
 * Draws a top view of a mouse in fixed coordinates, mirrored about x 350, and the page-1 picture
 * in which leader lines run from the buttons to their key labels. drawMouse layers the body, side
 * buttons, wheel and DPI button, and light strip in that order, each over the last; the app icon
 * uses drawMouse on its own. mousePicture puts a glow and shadow underneath first. It then draws
 * lines only for labels that are shown, and finally every anchor, so the dots cover the line ends.
 * Anchors, SideButtons numbers and the label array all count buttons from 1, at index button − 1.
 */
#include "mouse_picture.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace vkm::skin {

namespace {

// The body outline is mirrored about this x, and a label's column is chosen by comparing its
// centre with it.
constexpr qreal CentreX = 350;

// Where each button's leader line starts (button 1..12 at index 0..11).
const std::array<QPointF, 12> Anchors = {{
    {300, 112}, // 1 left button
    {256, 267}, // 2 back (left side)
    {259, 155}, // 3 front side button
    {400, 112}, // 4 right button
    {255, 213}, // 5 forward (left side)
    {261, 384}, // 6 rear side button
    {350, 96},  // 7 wheel
    {350, 159}, // 8 DPI button
    {257, 319}, // 9 lower side button
    {448, 231}, // 10 right side front
    {460, 301}, // 11 right side middle
    {454, 378}, // 12 right side rear
}};

// Side buttons: button number and rectangle.
const struct {
    int button;
    QRectF rect;
} SideButtons[] = {
    {3, {252, 138, 14, 34}}, {5, {247, 190, 15, 46}},  {2, {248, 244, 15, 46}},  {9, {250, 302, 14, 34}},
    {6, {254, 366, 14, 36}}, {10, {441, 212, 14, 38}}, {11, {453, 282, 14, 38}}, {12, {447, 360, 14, 36}},
};

// The outline runs from the top centre down the right side to the bottom centre and back up the
// left. Control points mirror about x 350, e.g. 385 with 315 and 470 with 230.
QPainterPath bodyPath()
{
    QPainterPath p;
    p.moveTo(CentreX, 40);
    p.cubicTo(385, 38, 415, 40, 428, 46);
    p.cubicTo(442, 60, 450, 130, 452, 190);
    p.cubicTo(455, 240, 472, 280, 470, 330);
    p.cubicTo(468, 420, 420, 468, CentreX, 470);
    p.cubicTo(280, 468, 232, 420, 230, 330);
    p.cubicTo(228, 280, 245, 240, 248, 190);
    p.cubicTo(250, 130, 258, 60, 272, 46);
    p.cubicTo(285, 40, 315, 38, CentreX, 40);
    p.closeSubpath();
    return p;
}

// The region in front of the curved seam that ends the two main buttons.
QPainterPath buttonRegion()
{
    // This region covers the full width above the seam; it is only visible where drawBody clips it
    // to the body. At its middle the curve reaches y 0.125·196 + 0.75·226 + 0.125·196 ≈ 218.5.
    QPainterPath p;
    p.moveTo(200, 0);
    p.lineTo(500, 0);
    p.lineTo(500, 196);
    p.cubicTo(420, 226, 280, 226, 200, 196);
    p.closeSubpath();
    return p;
}

void drawShadowAndGlow(QPainter& painter, const QPainterPath& body, const Palette& palette)
{
    // A faint accent glow, with alpha 34, spread over the whole area behind the mouse.
    QRadialGradient glow(CentreX, 262, 230);
    QColor glowColour = palette.accent;
    glowColour.setAlpha(34);
    glow.setColorAt(0, glowColour);
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(QRectF(0, 0, 700, 500), glow);
    // Eight strokes from width 24 down to 3, each black at alpha 18, offset 8 down. Their overlap
    // makes the shadow darkest next to the outline.
    for (int i = 8; i >= 1; --i) {
        painter.setPen(QPen(QColor(0, 0, 0, 18), i * 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(body.translated(0, 8));
    }
}

void drawBody(QPainter& painter, const QPainterPath& body)
{
    QRadialGradient shell(CentreX, 230, 260);
    shell.setColorAt(0, QColor(50, 51, 58));
    shell.setColorAt(0.7, QColor(32, 33, 38));
    shell.setColorAt(1, QColor(20, 20, 24));
    painter.fillPath(body, shell);

    painter.save();
    painter.setClipPath(body);
    QLinearGradient buttons(0, 40, 0, 220);
    buttons.setColorAt(0, QColor(62, 63, 71));
    buttons.setColorAt(1, QColor(38, 39, 45));
    // The button gradient is clipped to the body, so only its part inside the shell shows.
    painter.fillPath(buttonRegion(), buttons);
    // Seams: between the buttons and at their rear edge.
    painter.setPen(QPen(QColor(8, 8, 10), 2.5));
    // The centre seam stops at y 218, where the curved seam dips lowest.
    painter.drawLine(QPointF(CentreX, 30), QPointF(CentreX, 218));
    QPainterPath seam;
    seam.moveTo(200, 196);
    seam.cubicTo(280, 226, 420, 226, 500, 196);
    painter.drawPath(seam);
    // A soft highlight down the back of the shell.
    QLinearGradient sheen(300, 0, 400, 0);
    sheen.setColorAt(0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 14));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    // The sheen spans x 300 to 400 and peaks at x 350, under the clip.
    painter.fillRect(QRectF(300, 225, 100, 230), sheen);
    painter.restore();

    // The outline is drawn after restore so its full stroke width is not clipped.
    painter.setPen(QPen(QColor(86, 88, 98), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(body);
}

void drawWheelAndDpi(QPainter& painter, const Palette& palette)
{
    QPainterPath well;
    well.addRoundedRect(QRectF(335, 70, 30, 68), 9, 9);
    painter.fillPath(well, QColor(8, 8, 10));
    QPainterPath wheel;
    const QRectF wheelRect(341, 77, 18, 54);
    wheel.addRoundedRect(wheelRect, 7, 7);
    QLinearGradient metal(0, wheelRect.top(), 0, wheelRect.bottom());
    metal.setColorAt(0, QColor(40, 41, 46));
    metal.setColorAt(0.5, QColor(92, 94, 104));
    metal.setColorAt(1, QColor(40, 41, 46));
    painter.fillPath(wheel, metal);
    painter.save();
    painter.setClipPath(wheel);
    painter.setPen(QPen(QColor(24, 24, 28), 1.2));
    // Ridges every 5 units from y 81, giving ten lines up to y 126, clipped to the wheel.
    for (qreal y = wheelRect.top() + 4; y < wheelRect.bottom(); y += 5)
        painter.drawLine(QPointF(wheelRect.left(), y), QPointF(wheelRect.right(), y));
    painter.restore();
    painter.setPen(QPen(palette.accent, 1.2));
    painter.drawRoundedRect(QRectF(336.5, 71.5, 27, 65), 8, 8);

    QPainterPath dpi;
    dpi.addRoundedRect(QRectF(341, 146, 18, 27), 5, 5);
    painter.fillPath(dpi, QColor(30, 31, 36));
    painter.setPen(QPen(QColor(90, 92, 102), 1));
    painter.drawPath(dpi);
    // The upper DPI bar is in the full accent; the lower one is mixed halfway towards the button's
    // own colour.
    painter.fillRect(QRectF(346, 151, 8, 2), palette.accent);
    painter.fillRect(QRectF(346, 155, 8, 2), mix(palette.accent, QColor(30, 31, 36), 0.5));
}

void drawSideButtons(QPainter& painter)
{
    for (const auto& side : SideButtons) {
        QPainterPath shape;
        shape.addRoundedRect(side.rect, 6, 6);
        QLinearGradient fill(side.rect.left(), 0, side.rect.right(), 0);
        fill.setColorAt(0, QColor(70, 72, 80));
        fill.setColorAt(1, QColor(36, 37, 42));
        painter.fillPath(shape, fill);
        painter.setPen(QPen(QColor(14, 14, 16), 1.2));
        painter.drawPath(shape);
    }
}

void drawLightStrip(QPainter& painter, const Palette& palette)
{
    QPainterPath strip;
    strip.moveTo(268, 392);
    strip.cubicTo(290, 452, 410, 452, 432, 392);
    // Four translucent strokes of width 20, 16, 12 and 8 build the glow. A bright 3-pixel core is
    // then drawn on top.
    for (int i = 4; i >= 1; --i) {
        QColor glow = palette.accent;
        glow.setAlpha(30);
        painter.setPen(QPen(glow, 4.0 + i * 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(strip);
    }
    painter.setPen(QPen(mix(palette.accent, Qt::white, 0.35), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(strip);
    // The maker's mark on the palm rest, dimmed.
    for (int i = 0; i < 3; ++i) {
        QPainterPath bar;
        // Three slanted bars at x 334, 343 and 352. The middle one is mixed less towards grey
        // (0.25 against 0.6), so it reads brighter.
        const qreal x = 334 + i * 9;
        bar.moveTo(x + 8, 318);
        bar.lineTo(x + 13, 318);
        bar.lineTo(x + 5, 340);
        bar.lineTo(x, 340);
        bar.closeSubpath();
        painter.fillPath(bar, mix(palette.accent, QColor(40, 41, 46), i == 1 ? 0.25 : 0.6));
    }
}

void drawLeaderLine(QPainter& painter, QPointF anchor, const KeyLabelPlace& label, const Palette& palette)
{
    // The line meets the label at its vertical centre.
    const qreal labelY = label.topLeft.y() + KeyLabelSize.height() / 2.0;
    const bool leftColumn = label.topLeft.x() + KeyLabelSize.width() / 2.0 < CentreX;
    // The end point sits 3 pixels outside the label edge that faces the mouse. The elbow lies 22
    // pixels further towards the mouse, so the last segment runs level and the first runs from the
    // anchor.
    const qreal edgeX = leftColumn ? label.topLeft.x() + KeyLabelSize.width() + 3 : label.topLeft.x() - 3;
    const QPointF elbow(edgeX + (leftColumn ? 22 : -22), labelY);
    QColor line = palette.accent;
    line.setAlpha(190);
    painter.setPen(QPen(line, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QList<QPointF>{anchor, elbow, QPointF(edgeX, labelY)});
    // A 3 x 8 accent tick straddles edgeX: it covers edgeX − 1 to +2 on the left and edgeX − 2 to
    // +1 on the right.
    painter.fillRect(QRectF(leftColumn ? edgeX - 1 : edgeX - 2, labelY - 4, 3, 8), palette.accent);
}

void drawAnchor(QPainter& painter, QPointF anchor, bool shown, const Palette& palette)
{
    // Every anchor gets a ring, grey when its label is hidden. Only shown anchors get the accent
    // centre dot.
    painter.setPen(QPen(shown ? palette.accent : QColor(96, 98, 108), 1.5));
    painter.setBrush(QColor(12, 12, 14));
    painter.drawEllipse(anchor, 4.5, 4.5);
    if (shown) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette.accent);
        painter.drawEllipse(anchor, 2, 2);
    }
}

} // namespace

void drawMouse(QPainter& painter, const Palette& palette)
{
    drawBody(painter, bodyPath());
    drawSideButtons(painter);
    drawWheelAndDpi(painter, palette);
    drawLightStrip(painter, palette);
}

QImage mousePicture(const Palette& palette, const KeyLabelPlaces& labels)
{
    QImage image = filledImage(MousePictureSize, palette.window);
    QPainter painter;
    beginSmooth(painter, image);
    drawShadowAndGlow(painter, bodyPath(), palette);
    drawMouse(painter, palette);
    // Labels are looked up by the same index as Anchors. Lines and anchors use separate loops so
    // that every anchor paints over every line.
    for (std::size_t i = 0; i < Anchors.size(); ++i)
        if (labels[i].shown)
            drawLeaderLine(painter, Anchors[i], labels[i], palette);
    for (std::size_t i = 0; i < Anchors.size(); ++i)
        drawAnchor(painter, Anchors[i], labels[i].shown, palette);
    painter.end();
    return image;
}

} // namespace vkm::skin
