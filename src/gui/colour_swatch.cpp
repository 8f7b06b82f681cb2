/*
 * Paints an opaque patch filled with its colour, plus a one-pixel grey rectangle for Edge::Grey.
 * setColour repaints only when the colour actually changes.
 */
#include "gui/colour_swatch.h"

#include <QPainter>

namespace vkm {

ColourSwatch::ColourSwatch(QWidget* parent, Edge edge) : QWidget(parent), edge_(edge)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColourSwatch::setColour(const QColor& colour)
{
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    if (edge_ == Edge::Grey) {
        painter.setPen(QColor(Qt::gray));
        // Without the -1 adjustment the right and bottom lines would fall outside the widget. For
        // a 20×10 swatch they are drawn at x 19 and y 9.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace vkm
