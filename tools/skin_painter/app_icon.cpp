/*
 * Draws the application icon once, as paths in a fixed 256-unit box, and renders that one drawing
 * into an SVG file and a series of PNG sizes laid out as an icon theme tree. paintAppIcon asks
 * iconPath for each target file, and iconPath creates the hicolor/<size>/apps folder before
 * returning the path. writeSvg and writePng then point a QPainter at their device, and writePng
 * scales the painter so the 256 box fills the image. drawIcon paints the tile first and then the
 * page-1 mouse over it. A failure to make a folder, open the SVG painter or save a PNG ends the
 * process through failWriting.
 */
#include "app_icon.h"

#include "mouse_picture.h"
#include "skin_style.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>
#include <cstdio>
#include <cstdlib>

namespace vkm::skin {

namespace {

// The icon is drawn in a 256 x 256 box and scaled to every size.
constexpr qreal Box = 256;
// Each size names its folder and sets its pixel size, e.g. 48 gives hicolor/48x48/apps with a 48 x
// 48 image.
constexpr int PngSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// A dark rounded tile with the rim of the window and an accent glow rising from its lower edge.
void drawTile(QPainter& painter, const Palette& palette)
{
    // A 12-unit margin on every side leaves a 232 x 232 tile spanning 12 to 244.
    const QRectF tile(12, 12, Box - 24, Box - 24);
    QPainterPath shape;
    shape.addRoundedRect(tile, 48, 48);
    QLinearGradient surface(0, tile.top(), 0, tile.bottom());
    surface.setColorAt(0, mix(palette.hover, palette.text, 0.25));
    surface.setColorAt(0.55, palette.hover);
    surface.setColorAt(1, palette.titleBar);
    painter.fillPath(shape, surface);
    painter.save();
    painter.setClipPath(shape);
    // The glow's centre lies 10 below the tile's bottom edge, at y 254, with radius 150, so only
    // the upper part of the circle reaches into the tile. The clip keeps it inside the rounded
    // corners, and restore drops the clip before the rim is stroked.
    QRadialGradient glow(Box / 2, tile.bottom() + 10, 150);
    QColor warm = palette.accent;
    warm.setAlpha(150);
    glow.setColorAt(0, warm);
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(tile, glow);
    painter.restore();
    painter.setPen(QPen(palette.rim, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    painter.setPen(QPen(palette.accent, 6, Qt::SolidLine, Qt::RoundCap));
    // An 80-unit accent stroke from x 88 to 168, one unit above the tile's bottom edge, drawn over
    // the rim.
    painter.drawLine(QPointF(Box / 2 - 40, tile.bottom() - 1), QPointF(Box / 2 + 40, tile.bottom() - 1));
}

// The mouse of page 1, upright and centred on the tile.
void drawIcon(QPainter& painter)
{
    const Palette palette = paletteOfSet(1);
    painter.setRenderHint(QPainter::Antialiasing);
    drawTile(painter, palette);
    // Scales the outline so its height becomes 196 units. The transforms apply to points
    // last-first: the outline's centre moves to the origin, is scaled, then lands at (128, 126),
    // two units above the box centre.
    const qreal scale = 196 / MouseOutline.height();
    painter.save();
    painter.translate(Box / 2, Box / 2 - 2);
    painter.scale(scale, scale);
    painter.translate(-MouseOutline.center());
    drawMouse(painter, palette);
    painter.restore();
}

// Prints the path and exits with status 1. Because it is noreturn, callers need no code after the
// call.
[[noreturn]] void failWriting(const QString& path)
{
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::exit(1);
}

QString iconPath(const QString& folder, const QString& sizeFolder, const QString& file)
{
    // For example, folder "icons" and sizeFolder "32x32" give icons/hicolor/32x32/apps. mkpath
    // also succeeds when the folder already exists.
    const QString dir = QDir(folder).filePath(QStringLiteral("hicolor/%1/apps").arg(sizeFolder));
    if (!QDir().mkpath(dir))
        failWriting(dir);
    return QDir(dir).filePath(file);
}

void writeSvg(const QString& path)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    // Size and view box are both 256, so SVG user units equal box units.
    svg.setSize(QSize(int(Box), int(Box)));
    svg.setViewBox(QRectF(0, 0, Box, Box));
    svg.setTitle(QStringLiteral("VKM4207x mouse editor"));
    QPainter painter;
    if (!painter.begin(&svg))
        failWriting(path);
    drawIcon(painter);
    painter.end();
}

void writePng(const QString& path, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // For example, 16 / 256 = 0.0625 shrinks the whole 256 drawing into 16 pixels.
    painter.scale(size / Box, size / Box);
    drawIcon(painter);
    painter.end();
    // The image is painted premultiplied and converted to plain ARGB32 for saving. Quality 0 asks
    // Qt for the strongest PNG compression.
    if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG", 0))
        failWriting(path);
}

} // namespace

void paintAppIcon(const QString& folder, const QString& name)
{
    // The SVG is written first, then every PNG size, all under the same file name.
    writeSvg(iconPath(folder, QStringLiteral("scalable"), name + QStringLiteral(".svg")));
    for (const int size : PngSizes)
        writePng(iconPath(folder, QStringLiteral("%1x%1").arg(size), name + QStringLiteral(".png")), size);
}

} // namespace vkm::skin
