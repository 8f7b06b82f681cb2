#pragma once

#include <QColor>
#include <functional>

class QWidget;

namespace vkm::colourDialogs {

// Asks for a colour with the system's colour dialog, starting from `initial`; an invalid colour when the
// user cancels.
QColor ask(QWidget* parent, QColor initial);

// While set, questions go to `answerer` instead of the screen (tests).
void setAnswerer(std::function<QColor(QColor initial)> answerer);

} // namespace vkm::colourDialogs
