#include "gui/colour_dialogs.h"

#include <QColorDialog>

namespace vkm::colourDialogs {

namespace {
std::function<QColor(QColor)>& answerer()
{
    static std::function<QColor(QColor)> current;
    return current;
}
} // namespace

void setAnswerer(std::function<QColor(QColor initial)> newAnswerer)
{
    answerer() = std::move(newAnswerer);
}

QColor ask(QWidget* parent, QColor initial)
{
    if (answerer())
        return answerer()(initial);
    return QColorDialog::getColor(initial, parent);
}

} // namespace vkm::colourDialogs
