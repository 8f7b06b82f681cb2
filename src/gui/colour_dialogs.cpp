/*
 * While a function-local static answerer is set, it takes every colour question. Otherwise
 * QColorDialog is shown, and its invalid colour on cancel becomes nullopt.
 */
#include "gui/colour_dialogs.h"

#include <QColorDialog>

namespace vkm::colourDialogs {

namespace {
std::function<std::optional<QColor>(const QColor&)>& answerer()
{
    static std::function<std::optional<QColor>(const QColor&)> current;
    return current;
}
} // namespace

void setAnswerer(std::function<std::optional<QColor>(const QColor& initial)> newAnswerer)
{
    answerer() = std::move(newAnswerer);
}

std::optional<QColor> ask(QWidget* parent, const QColor& initial)
{
    if (answerer())
        return answerer()(initial);
    const QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

} // namespace vkm::colourDialogs
