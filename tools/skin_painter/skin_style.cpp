/*
 * Holds the shared drawing helpers used by every picture: the per-set palette, solid opaque
 * images, antialiased painter setup, linear colour mixing, the standard rounded panel and PNG
 * output. The palette varies only in its two accent colours; all surface colours are the same for
 * every set.
 */
#include "skin_style.h"

#include <QDir>
#include <QPainterPath>
#include <cstdio>
#include <cstdlib>

namespace vkm::skin {

Palette paletteOfSet(int set)
{
    // Only the accents differ between the sets: every set lays the shared buttons, painted on set 1's
    // surfaces, onto its own background without a seam.
    const struct {
        QColor accent;
        QColor deep;
    } accents[] = {
        {QColor(249, 100, 1), QColor(176, 58, 0)},    // orange
        {QColor(226, 44, 34), QColor(140, 18, 12)},   // scarlet, a warm red beside the orange of the buttons
        {QColor(64, 196, 221), QColor(22, 104, 132)}, // cyan, the caption colour of its layout
    };
    // Out-of-range sets are clamped: 0 or below uses set 1's colours and 4 or above uses set 3's.
    const auto& chosen = accents[qBound(1, set, 3) - 1];
    Palette p;
    p.accent = chosen.accent;
    p.accentDeep = chosen.deep;
    p.window = QColor(19, 19, 22);
    p.titleBar = QColor(13, 13, 15);
    p.sidebar = QColor(24, 24, 28);
    p.panel = QColor(25, 26, 30);
    p.panelEdge = QColor(48, 49, 55);
    p.rim = QColor(62, 63, 70);
    p.control = QColor(34, 35, 40);
    p.controlEdge = QColor(64, 66, 74);
    p.hover = QColor(52, 54, 62);
    p.text = QColor(214, 216, 222);
    p.highlight = QColor(1, 83, 133);
    p.listBack = QColor(31, 31, 31);
    return p;
}

QImage filledImage(QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void beginSmooth(QPainter& painter, QImage& image)
{
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
}

QColor mix(const QColor& a, const QColor& b, qreal t)
{
    // Each channel moves linearly from a to b; mixing black and white at 0.6 gives about 153 per
    // channel. The result is always opaque, whatever the alphas of a and b.
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

void drawPanel(QPainter& painter, const QRectF& rect, const Palette& palette, qreal headerHeight)
{
    // The half-pixel inset puts the one-pixel border on pixel centres, so it stays crisp and
    // inside rect.
    const QRectF body = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(body, 6, 6);
    painter.fillPath(shape, palette.panel);
    if (headerHeight > 0) {
        painter.save();
        // Clipping to the rounded shape lets the header's top corners follow the panel's rounding.
        painter.setClipPath(shape);
        painter.fillRect(QRectF(body.left(), body.top(), body.width(), headerHeight),
                         mix(palette.panel, palette.titleBar, 0.6));
        painter.fillRect(QRectF(body.left(), body.top() + headerHeight - 1, body.width(), 1), palette.panelEdge);
        // The accent tick is 3 × 8 px, 10 px in from the left and centred on the header's height.
        painter.fillRect(QRectF(body.left() + 10, body.top() + headerHeight / 2 - 4, 3, 8), palette.accent);
        painter.restore();
    }
    // The border is stroked last so it covers the edges of the body and header fills.
    painter.setPen(QPen(palette.panelEdge, 1));
    painter.drawPath(shape);
}

void savePng(const QImage& image, const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    // Quality 0 asks Qt's PNG writer for the strongest compression; on any failure the program
    // reports the path and exits with status 1.
    if (!image.save(path, "PNG", 0)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

} // namespace vkm::skin
