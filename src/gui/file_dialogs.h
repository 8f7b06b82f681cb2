#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vkm::fileDialogs {

enum class Purpose { Open, Save };

// Asks for a file with the system's dialog; empty when the user cancels. `filter` is a Qt name filter
// such as "LoadFile (*.bin)". Save dialogs ask before overwriting. Dialogs open in startFolder().
QString ask(QWidget* parent, Purpose purpose, const QString& filter);

// The folder of the last file chosen while the program runs; the user's documents folder before that.
QString startFolder();

// While set, questions go to `answerer` instead of the screen (tests).
void setAnswerer(std::function<QString(Purpose purpose, const QString& filter)> answerer);

} // namespace vkm::fileDialogs
