/*
 * Checks fontFittingRoom against a reference that steps the point size down by 0.5 until the text
 * fits or the size reaches 6. This covers two families, three sizes, several texts and a range of
 * rooms.
 */
#include "gui/image_pair.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace vkm {
namespace {

// The size stepping down half a point at a time from the caption's own size would take.
qreal sizeStepByStep(QFont font, const QString& text, int room)
{
    // The 6-point floor ends the loop even when nothing fits. From 13.5 points that takes 15
    // steps.
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font.pointSizeF();
}

TEST(CaptionFontFit, TakesTheSizeSteppingDownWouldTake)
{
    const QStringList texts = {QStringLiteral("Left button"), QStringLiteral("左键"), QStringLiteral("宏管理器设置"),
                               QStringLiteral("W"), QStringLiteral("Report rate and lift-off distance")};
    // One family for CJK glyphs and one for Latin, so widths are measured in both.
    for (const QString& family : {QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("DejaVu Sans")}) {
        for (const qreal size : {9.0, 12.0, 13.5}) {
            QFont font(family);
            font.setPointSizeF(size);
            for (const QString& text : texts) {
                const int full = QFontMetrics(font).horizontalAdvance(text);
                // The rooms run from more than enough, through exactly enough and one pixel short,
                // down to zero and negative. In the last two cases only the floor stops the
                // stepping.
                for (const int room : {full + 5, full, full - 1, full * 3 / 4, full / 2, full / 5, 0, -4}) {
                    SCOPED_TRACE(
                        QStringLiteral("%1 %2pt '%3' in %4").arg(family).arg(size).arg(text).arg(room).toStdString());
                    const QFont fitted = fontFittingRoom(font, text, room);
                    // Exact equality holds because both start at the same size and move in 0.5
                    // steps.
                    EXPECT_EQ(fitted.pointSizeF(), sizeStepByStep(font, text, room));
                    EXPECT_EQ(fitted.family(), font.family());
                }
            }
        }
    }
}

TEST(CaptionFontFit, AFontAtOrBelowTheSmallestSizeIsLeftAsItIs)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // 5.5 is already below 6, so the reference loop never runs, and fontFittingRoom must keep the
    // size too.
    font.setPointSizeF(5.5);
    EXPECT_EQ(fontFittingRoom(font, QStringLiteral("much too long for its room"), 3).pointSizeF(), 5.5);
}

} // namespace
} // namespace vkm
