#pragma once

#include <QColor>
#include <functional>
#include <optional>

class QWidget;

namespace vkm::colourDialogs {

// Asks for a colour with the system's colour dialog, starting at `initial`; nothing when the user cancels.
std::optional<QColor> ask(QWidget* parent, const QColor& initial);

// While set, questions go to `answerer` instead of the screen (tests).
void setAnswerer(std::function<std::optional<QColor>(const QColor& initial)> answerer);

} // namespace vkm::colourDialogs
