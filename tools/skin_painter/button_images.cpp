/*
 * Paints the control images that do not depend on a set's layout: plates, page and key labels,
 * title icons, the web link, checks and options, step bars, the swatch frame, gun presets and
 * stage markers. Each one goes into a fresh image filled with the colour it will sit on and is
 * saved as a PNG in one folder. paintButtonImages runs every writer in turn with a single palette.
 * Most writers call drawPlate with a ButtonState taken from AllStates by loop index, so files
 * numbered _01, _02 and _03 follow the Normal, Hover, Pressed order. Each writer follows the same
 * sequence: filledImage, beginSmooth, paint, end the painter, then savePng.
 */
#include "button_images.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace vkm::skin {

namespace {

// The index order fixes the file numbers: state i is saved as stem_(i+1). Loops that make fewer
// than three images take only the leading states.
const ButtonState AllStates[] = {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed};
// How far the pressed plate goes from the control colour towards the accent.
constexpr qreal PressedGlow = 0.4;

// For example, ("BtnS", 3) gives "BtnS_03": the number is padded with zeros to a width of 2.
QString numbered(const char* stem, int number)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(stem)).arg(number, 2, 10, QLatin1Char('0'));
}

// A plate image of `size` on `background`, written as stem_01.. for the first `count` states.
void writePlates(const QString& folder, const char* stem, QSize size, qreal radius, int count, const QColor& background,
                 const Palette& palette)
{
    // count indexes AllStates, so it must stay at 3 or below.
    for (int i = 0; i < count; ++i) {
        QImage image = filledImage(size, background);
        QPainter painter;
        beginSmooth(painter, image);
        // The plate covers the whole image.
        drawPlate(painter, QRectF(QPointF(0, 0), size), radius, AllStates[i], palette);
        painter.end();
        savePng(image, folder, numbered(stem, i + 1));
    }
}

// Page buttons: a plate with a bar at its left edge that lights up under the pointer.
void writePageButtons(const QString& folder, const Palette& palette)
{
    for (int i = 0; i < 3; ++i) {
        QImage image = filledImage(QSize(100, 30), palette.sidebar);
        QPainter painter;
        beginSmooth(painter, image);
        drawPlate(painter, QRectF(0, 0, 100, 30), 4, AllStates[i], palette);
        // Normal uses the edge colour and hover the accent; pressed uses a fixed light colour.
        const QColor bar = AllStates[i] == ButtonState::Normal  ? palette.controlEdge
                           : AllStates[i] == ButtonState::Hover ? palette.accent
                                                                : QColor(255, 236, 220);
        // A 3 x 16 bar at x 4; y 7 centres it in the 30-pixel height, since (30 − 16) / 2 = 7.
        painter.fillRect(QRectF(4, 7, 3, 16), bar);
        painter.end();
        savePng(image, folder, numbered("SetS", i + 1));
    }
}

// Key labels of page 1 and the update page buttons: a darker plate with an accent cap at the left.
void writeKeyLabels(const QString& folder, const Palette& palette)
{
    // Only two looks are made: KeyS_01 plain and KeyS_02 under the pointer. There is no pressed
    // image.
    for (int i = 0; i < 2; ++i) {
        QImage image = filledImage(QSize(170, 27), palette.window);
        QPainter painter;
        beginSmooth(painter, image);
        const bool hover = i == 1;
        QPainterPath plate;
        // The half-pixel inset puts the 1-pixel outline on pixel centres inside the 170 x 27
        // image.
        plate.addRoundedRect(QRectF(0.5, 0.5, 169, 26), 4, 4);
        painter.fillPath(plate, hover ? palette.hover : QColor(27, 28, 32));
        painter.setPen(QPen(hover ? palette.accent : palette.controlEdge, 1));
        painter.drawPath(plate);
        painter.save();
        painter.setClipPath(plate);
        // The 4-pixel cap is clipped to the plate so its left corners stay rounded. When not
        // hovered, it is mixed halfway towards the window colour.
        painter.fillRect(QRectF(0, 0, 4, 27), hover ? palette.accent : mix(palette.accent, palette.window, 0.5));
        painter.restore();
        painter.end();
        savePng(image, folder, numbered("KeyS", i + 1));
    }
}

// Close and minimise icons of the title bars: a glyph, a filled square under the pointer.
void writeTitleIcons(const QString& folder, const Palette& palette)
{
    for (int glyph = 0; glyph < 2; ++glyph) {
        // The close glyph gets three states (ExitS_01..03); minimise gets two (MiniS_01..02), with
        // no pressed image.
        const int count = glyph == 0 ? 3 : 2;
        for (int i = 0; i < count; ++i) {
            QImage image = filledImage(QSize(18, 18), palette.titleBar);
            QPainter painter;
            beginSmooth(painter, image);
            QColor ink = palette.text;
            // In the normal state the glyph sits on the bare title bar in the text colour. Hover
            // and pressed add a filled square and switch the ink to white.
            if (AllStates[i] != ButtonState::Normal) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(AllStates[i] == ButtonState::Hover ? palette.hover : palette.accent);
                painter.drawRoundedRect(QRectF(0, 0, 18, 18), 4, 4);
                ink = Qt::white;
            }
            painter.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
            if (glyph == 0) {
                // The cross spans 5 to 13 on both axes, centred at 9 in the 18-pixel icon.
                painter.drawLine(QPointF(5, 5), QPointF(13, 13));
                painter.drawLine(QPointF(13, 5), QPointF(5, 13));
            } else {
                // The minimise stroke sits at y 12, below the centre.
                painter.drawLine(QPointF(5, 12), QPointF(13, 12));
            }
            painter.end();
            savePng(image, folder, numbered(glyph == 0 ? "ExitS" : "MiniS", i + 1));
        }
    }
}

// The web-link button: a plate with a globe at the left.
void writeWebButtons(const QString& folder, const Palette& palette)
{
    for (int i = 0; i < 3; ++i) {
        QImage image = filledImage(QSize(200, 66), palette.window);
        QPainter painter;
        beginSmooth(painter, image);
        drawPlate(painter, QRectF(0, 0, 200, 66), 8, AllStates[i], palette);
        const QColor ink = AllStates[i] == ButtonState::Normal ? palette.accent : QColor(Qt::white);
        painter.setPen(QPen(ink, 2));
        painter.setBrush(Qt::NoBrush);
        // The globe is centred at y 33, the middle of the 66-pixel height. It is a circle of
        // radius 17, a narrow 7 x 17 ellipse for the meridian, and an equator line.
        const QPointF centre(34, 33);
        painter.drawEllipse(centre, 17, 17);
        painter.drawEllipse(centre, 7, 17);
        painter.drawLine(centre - QPointF(17, 0), centre + QPointF(17, 0));
        // An arrow shaft from x 60 to 180. The two head strokes start 8 back and 7 above and
        // below, and meet at the tip (180, 33).
        painter.drawLine(QPointF(60, 33), QPointF(180, 33));
        painter.drawLine(QPointF(172, 26), QPointF(180, 33));
        painter.drawLine(QPointF(172, 40), QPointF(180, 33));
        painter.end();
        savePng(image, folder, numbered("WebS", i + 1));
    }
}

// Writes the check box (CbS_D, CbS_E) and the option dot (RdS_D, RdS_E) in their off and on looks.
void writeChecksAndOptions(const QString& folder, const Palette& palette)
{
    // on = 0 gives the "_D" files and on = 1 the "_E" files. Only the on look gets an accent fill
    // and a mark.
    for (int on = 0; on < 2; ++on) {
        QImage check = filledImage(QSize(16, 16), palette.panel);
        QPainter painter;
        beginSmooth(painter, check);
        painter.setPen(QPen(on ? palette.accent : palette.controlEdge, 1.2));
        painter.setBrush(on ? palette.accent : palette.control);
        painter.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
        if (on) {
            painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // A white tick with round caps and joins, drawn over the accent-filled box.
            painter.drawPolyline(QList<QPointF>{{4.5, 8.5}, {7, 11}, {11.5, 5}});
        }
        painter.end();
        savePng(check, folder, on ? QStringLiteral("CbS_E") : QStringLiteral("CbS_D"));

        QImage option = filledImage(QSize(15, 15), palette.panel);
        // The same QPainter is restarted on the second image; this is only valid because it was
        // ended above.
        beginSmooth(painter, option);
        painter.setPen(QPen(on ? palette.accent : palette.controlEdge, 1.4));
        painter.setBrush(palette.control);
        // A ring of radius 6 centred in the 15-pixel image. When on, an accent dot of radius 3.2
        // is added.
        painter.drawEllipse(QPointF(7.5, 7.5), 6, 6);
        if (on) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(palette.accent);
            painter.drawEllipse(QPointF(7.5, 7.5), 3.2, 3.2);
        }
        painter.end();
        savePng(option, folder, on ? QStringLiteral("RdS_E") : QStringLiteral("RdS_D"));
    }
}

// Step segments: slanted bars, dark when off and lit with the accent when on.
void writeBars(const QString& folder, const Palette& palette)
{
    // Two segment widths, each written as stem_D (off) and stem_E (on).
    const struct {
        const char* stem;
        QSize size;
    } bars[] = {{"Bar1", {26, 18}}, {"Bar2", {20, 18}}};
    for (const auto& bar : bars) {
        for (int on = 0; on < 2; ++on) {
            QImage image = filledImage(bar.size, palette.panel);
            QPainter painter;
            beginSmooth(painter, image);
            const qreal w = bar.size.width();
            QPainterPath segment;
            // A parallelogram leaning by 4 pixels. The top edge runs from 5 to w − 1 at y 2, the
            // bottom from 1 to w − 5 at y 16; for Bar1 (w 26) that is 5–25 on top and 1–21 below.
            segment.moveTo(5, 2);
            segment.lineTo(w - 1, 2);
            segment.lineTo(w - 5, 16);
            segment.lineTo(1, 16);
            segment.closeSubpath();
            if (on) {
                // The gradient spans only the segment's height, y 2 to 16, lightest at the top.
                QLinearGradient lit(0, 2, 0, 16);
                lit.setColorAt(0, mix(palette.accent, Qt::white, 0.3));
                lit.setColorAt(1, palette.accent);
                painter.fillPath(segment, lit);
            } else {
                // The off segment gets a fill and an outline; the lit one has no outline.
                painter.fillPath(segment, QColor(44, 45, 51));
                painter.setPen(QPen(QColor(60, 62, 70), 1));
                painter.drawPath(segment);
            }
            painter.end();
            savePng(image, folder, QStringLiteral("%1_%2").arg(QLatin1String(bar.stem), on ? "E" : "D"));
        }
    }
}

// The one swatch frame, Col_F: a rounded box with an accent line near its bottom.
void writeSwatchFrame(const QString& folder, const Palette& palette)
{
    QImage image = filledImage(QSize(32, 40), palette.panel);
    QPainter painter;
    beginSmooth(painter, image);
    painter.setPen(QPen(palette.controlEdge, 2));
    painter.setBrush(palette.listBack);
    painter.drawRoundedRect(QRectF(1, 1, 30, 38), 4, 4);
    painter.setPen(QPen(palette.accent, 2));
    // A 16-unit accent line centred on the 32-pixel width, 3 pixels above the bottom edge.
    painter.drawLine(QPointF(8, 37), QPointF(24, 37));
    painter.end();
    savePng(image, folder, QStringLiteral("Col_F"));
}

// A side view of a rifle, varied per preset: longer barrel, a scope, a bigger magazine.
QPainterPath gunSilhouette(int preset)
{
    // The barrel grows 3 per preset: preset 1 gives 21, preset 7 gives 39, ending at x 115 inside
    // the 120-wide image.
    const qreal barrel = 18 + preset * 3;
    QPainterPath gun;
    gun.addRect(QRectF(30, 22, 46, 9));                  // receiver
    gun.addRect(QRectF(76, 24, barrel, 4));              // barrel
    gun.addRect(QRectF(14, 23, 18, 7));                  // stock
    gun.addRect(QRectF(10, 21, 6, 12));                  // butt
    // The magazine height cycles with preset % 3: presets 3, 1 and 2 give 10, 13 and 16.
    gun.addRect(QRectF(54, 31, 7, 10 + preset % 3 * 3)); // magazine
    gun.addRect(QRectF(38, 31, 6, 10));                  // grip
    // Only even presets (2, 4, 6) get a scope.
    if (preset % 2 == 0)
        gun.addRoundedRect(QRectF(40, 15, 24, 6), 3, 3); // scope
    // The rectangles overlap, and a QPainterPath fills with the odd-even rule by default, so
    // overlaps would be left as holes. simplified() merges them into one outline.
    return gun.simplified();
}

void writeGunPresets(const QString& folder, const Palette& palette)
{
    // Seven presets with two images each: Gun<p>_01 unchosen on a normal plate and Gun<p>_02
    // chosen on a hover plate.
    for (int preset = 1; preset <= 7; ++preset) {
        for (int chosen = 0; chosen < 2; ++chosen) {
            QImage image = filledImage(QSize(120, 56), palette.panel);
            QPainter painter;
            beginSmooth(painter, image);
            drawPlate(painter, QRectF(0, 0, 120, 56), 6, chosen ? ButtonState::Hover : ButtonState::Normal, palette);
            // The silhouette is drawn 10 pixels lower. resetTransform returns to image coordinates
            // so the underline lands at y 51.
            painter.translate(0, 10);
            painter.fillPath(gunSilhouette(preset), chosen ? mix(palette.accent, Qt::white, 0.15) : QColor(78, 80, 90));
            painter.resetTransform();
            if (chosen)
                painter.fillRect(QRectF(10, 51, 100, 2), palette.accent);
            painter.end();
            savePng(image, folder, QStringLiteral("Gun%1_%2").arg(preset).arg(chosen + 1, 2, 10, QLatin1Char('0')));
        }
    }
}

// Stage markers over the parameter columns: pips, the column's own one lit.
void writeStageMarkers(const QString& folder, const Palette& palette)
{
    // The list order fixes the file names: {1,2} is GunMode1, {2,2} is GunMode2, {1,3} is
    // GunMode3, and so on up to GunMode5.
    const struct {
        int stage;
        int stages;
    } markers[] = {{1, 2}, {2, 2}, {1, 3}, {2, 3}, {3, 3}};
    int number = 1;
    for (const auto& marker : markers) {
        QImage image = filledImage(QSize(130, 26), palette.panel);
        QPainter painter;
        beginSmooth(painter, image);
        painter.setPen(QPen(palette.controlEdge, 1));
        painter.setBrush(palette.control);
        painter.drawRoundedRect(QRectF(0.5, 0.5, 129, 25), 5, 5);
        for (int pip = 1; pip <= marker.stages; ++pip) {
            // Each pip is 18 wide in a 22-unit slot, and the row is centred on x 65. With 3 stages
            // the pips start at 34, 56 and 78; with 2 stages at 45 and 67. y 9 to 17 centres them
            // in the 26-pixel height.
            const QRectF r(65 - marker.stages * 11 + (pip - 1) * 22 + 2, 9, 18, 8);
            painter.setPen(Qt::NoPen);
            painter.setBrush(pip == marker.stage ? palette.accent : QColor(70, 72, 80));
            painter.drawRoundedRect(r, 3, 3);
        }
        painter.end();
        savePng(image, folder, QStringLiteral("GunMode%1").arg(number++));
    }
}

} // namespace

// Every state fills a top-to-bottom gradient and then strokes a 1-pixel edge: the edge colour for
// normal, the accent for hover and pressed. The half-pixel inset keeps that edge on pixel centres
// inside rect.
void drawPlate(QPainter& painter, const QRectF& rect, qreal radius, ButtonState state, const Palette& palette)
{
    QPainterPath plate;
    plate.addRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    QLinearGradient fill(0, rect.top(), 0, rect.bottom());
    switch (state) {
    case ButtonState::Normal:
        fill.setColorAt(0, palette.control.lighter(118));
        fill.setColorAt(1, palette.control);
        painter.fillPath(plate, fill);
        painter.setPen(QPen(palette.controlEdge, 1));
        break;
    case ButtonState::Hover:
        fill.setColorAt(0, palette.hover.lighter(120));
        fill.setColorAt(1, palette.hover);
        painter.fillPath(plate, fill);
        painter.setPen(QPen(palette.accent, 1));
        break;
    case ButtonState::Pressed:
        // An ember rather than a flame: dark enough that white and cyan captions stay readable on it.
        fill.setColorAt(0, mix(palette.control, palette.accent, PressedGlow));
        // The pressed gradient runs from a mix towards the accent at the top to a mix towards
        // accentDeep at the bottom, both by the same PressedGlow amount.
        fill.setColorAt(1, mix(palette.control, palette.accentDeep, PressedGlow));
        painter.fillPath(plate, fill);
        painter.setPen(QPen(palette.accent, 1));
        break;
    }
    // The brush is cleared so drawPath only strokes the outline set by the pen in the chosen case.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(plate);
}

void paintButtonImages(const QString& folder, const Palette& palette)
{
    // The first two plate families share a size, but MacroS uses radius 13, about half the
    // 27-pixel height, which gives round ends. MacroBtnS plates sit on the panel colour rather
    // than the window colour.
    writePlates(folder, "BtnS", QSize(110, 27), 4, 3, palette.window, palette);
    writePlates(folder, "MacroS", QSize(110, 27), 13, 3, palette.window, palette);
    writePlates(folder, "MacroBtnS", QSize(44, 27), 4, 3, palette.panel, palette);
    writePageButtons(folder, palette);
    writeKeyLabels(folder, palette);
    writeTitleIcons(folder, palette);
    writeWebButtons(folder, palette);
    writeChecksAndOptions(folder, palette);
    writeBars(folder, palette);
    writeSwatchFrame(folder, palette);
    writeGunPresets(folder, palette);
    writeStageMarkers(folder, palette);
}

} // namespace vkm::skin
