/*
 * Paints each macro event row as a small line drawing of the event kind followed by the row text,
 * over the style's normal item background and selection. The kind is read from the raw event line
 * stored on the item, not from the shown text. Each drawing function works inside a square box
 * that paint sizes from the row height. showEventRows fills a list from a script and stores each
 * raw line on its item. Row r therefore holds script line r + 1, because the first line is the
 * name.
 */
#include "gui/pages/macro_row_delegate.h"

#include "macros/event_lines.h"
#include "macros/script_editing.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>

namespace vkm {

namespace {

using macro::LineType;

// A mouse button line carries the code 00bb, a key line 81mm or 82uu.
bool isMouseButtonLine(const QString& line)
{
    // The match can fall anywhere in the line.
    return line.contains(QStringLiteral("CODE:00"));
}

// An arrow on the vertical centre line of `box`, pointing down for a press and up for a release.
void drawUpDownArrow(QPainter& p, const QRectF& box, bool down)
{
    const qreal x = box.center().x();
    const qreal tip = down ? box.bottom() : box.top();
    const qreal tail = down ? box.top() : box.bottom();
    // The arrowhead barbs lean back from the tip by 40% of the box height. For a down arrow in a
    // 10 px box, the tip is at the bottom and the barbs end 4 px above it, 35% of the width to
    // each side.
    const qreal head = box.height() * (down ? -0.4 : 0.4);
    p.drawLine(QPointF(x, tail), QPointF(x, tip));
    p.drawLine(QPointF(x, tip), QPointF(x - box.width() * 0.35, tip + head));
    p.drawLine(QPointF(x, tip), QPointF(x + box.width() * 0.35, tip + head));
}

void drawKey(QPainter& p, const QRectF& box, bool press)
{
    // The key cap takes the left 60% of the box, and the arrow fills the rest, inset by 1 px.
    const QRectF cap(box.left(), box.top(), box.width() * 0.6, box.height());
    p.drawRoundedRect(cap, 2, 2);
    drawUpDownArrow(p, QRectF(cap.right() + 1, box.top() + 1, box.right() - cap.right() - 1, box.height() - 2), press);
}

void drawMouseButton(QPainter& p, const QRectF& box, bool press)
{
    const QRectF body(box.left(), box.top(), box.width() * 0.6, box.height());
    // A corner radius of half the width makes the body a pill shape.
    p.drawRoundedRect(body, body.width() / 2, body.width() / 2);
    // A short centre line across the top 40% parts the two buttons.
    p.drawLine(QPointF(body.center().x(), body.top()), QPointF(body.center().x(), body.top() + body.height() * 0.4));
    drawUpDownArrow(p, QRectF(body.right() + 1, box.top() + 1, box.right() - body.right() - 1, box.height() - 2),
                    press);
}

void drawClock(QPainter& p, const QRectF& box)
{
    p.drawEllipse(box);
    const QPointF c = box.center();
    p.drawLine(c, QPointF(c.x(), box.top() + box.height() * 0.2));
    // One hand points up to 20% below the top and the other points right to 25% short of the edge.
    p.drawLine(c, QPointF(box.right() - box.width() * 0.25, c.y()));
}

void drawMove(QPainter& p, const QRectF& box)
{
    const QPointF c = box.center();
    // The arrowhead size a is 20% of the box width. back turns each barb inward, towards the
    // centre.
    const qreal a = box.width() * 0.2;
    p.drawLine(QPointF(box.left(), c.y()), QPointF(box.right(), c.y()));
    p.drawLine(QPointF(c.x(), box.top()), QPointF(c.x(), box.bottom()));
    for (const QPointF& tip : {QPointF(box.left(), c.y()), QPointF(box.right(), c.y())}) {
        const qreal back = tip.x() < c.x() ? a : -a;
        p.drawLine(tip, tip + QPointF(back, -a));
        p.drawLine(tip, tip + QPointF(back, a));
    }
    for (const QPointF& tip : {QPointF(c.x(), box.top()), QPointF(c.x(), box.bottom())}) {
        const qreal back = tip.y() < c.y() ? a : -a;
        p.drawLine(tip, tip + QPointF(-a, back));
        p.drawLine(tip, tip + QPointF(a, back));
    }
}

// A loop with its arrow: clockwise for the start of a repeat, a closing bracket for its end.
void drawRepeat(QPainter& p, const QRectF& box, bool start)
{
    if (start) {
        // Qt arc angles are in sixteenths of a degree, so the arc starts at the top (90°) and runs
        // 300° clockwise.
        p.drawArc(box, 90 * 16, -300 * 16);
        const QPointF tip(box.center().x(), box.top());
        p.drawLine(tip, tip + QPointF(-box.width() * 0.25, -box.height() * 0.05));
        p.drawLine(tip, tip + QPointF(-box.width() * 0.1, box.height() * 0.25));
        return;
    }
    // An open bracket runs from the top centre to the right edge, down, and back to the bottom
    // centre, with a stroke leading into it from the left.
    QPainterPath bracket;
    bracket.moveTo(box.center().x(), box.top());
    bracket.lineTo(box.right(), box.top());
    bracket.lineTo(box.right(), box.bottom());
    bracket.lineTo(box.center().x(), box.bottom());
    p.drawPath(bracket);
    p.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right() - box.width() * 0.3, box.center().y()));
}

void drawEventPicture(QPainter& p, const QRectF& box, const QString& line)
{
    switch (macro::lineType(line)) {
    case LineType::Press:
    case LineType::Release: {
        const bool press = macro::lineType(line) == LineType::Press;
        return isMouseButtonLine(line) ? drawMouseButton(p, box, press) : drawKey(p, box, press);
    }
    case LineType::Delay:
        return drawClock(p, box);
    case LineType::Move:
        return drawMove(p, box);
    case LineType::RepeatStart:
    case LineType::RepeatEnd:
        return drawRepeat(p, box, macro::lineType(line) == LineType::RepeatStart);
    case LineType::Unknown:
        // An unknown line gets no picture, only its text.
        return;
    }
}

} // namespace

void MacroRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The option is copied and filled from the index, so the style draws the item's own background
    // and selection while the text is drawn here.
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    const QStyle* style = plain.widget ? plain.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &plain, painter, plain.widget); // background, selection

    const QRect& row = option.rect;
    // The picture is a square 8 px shorter than the row, but at least 6 px. A 20 px row gives 12
    // px, and a 10 px row gives 6 px.
    const int side = std::max(row.height() - 8, 6);
    // The half-pixel offsets put thin antialiased strokes on pixel centres. The picture is centred
    // vertically and starts 4 px in.
    const QRectF picture(row.left() + 4.5, row.top() + (row.height() - side) / 2 + 0.5, side, side);
    const bool selected = option.state & QStyle::State_Selected;
    // Selected rows use the palette's highlighted text colour, so the drawing stays visible on the
    // selection.
    const QColor ink = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    // Pen, brush, hints and font are saved here and restored after the text, so later items start
    // from the painter's previous state.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(ink, 1.2));
    painter->setBrush(Qt::NoBrush);
    drawEventPicture(*painter, picture, index.data(LineRole).toString());
    painter->setFont(option.font);
    // The text starts 12 px past the picture's width, which is 24 px for a 12 px picture.
    painter->drawText(row.adjusted(side + 12, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, plain.text);
    painter->restore();
}

void showEventRows(QListWidget* rows, const QStringList& script, int selectRow)
{
    rows->clear();
    for (qsizetype i = 1; i < script.size(); ++i) {
        auto* item = new QListWidgetItem(macro::rowText(script[i]), rows);
        item->setData(MacroRowDelegate::LineRole, script[i]);
    }
    // A row of -1 or one past the end leaves nothing selected.
    if (selectRow >= 0 && selectRow < rows->count())
        rows->setCurrentRow(selectRow);
}

} // namespace vkm
