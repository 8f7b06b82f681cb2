#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vkm::fileDialogs {

enum class Purpose { Open, Save };

// Asks for a file with the system's dialog; empty when the user cancels. `filter` is a Qt name filter
// such as "LoadFile (*.bin)". Save dialogs ask before overwriting. Dialogs open in startFolder().
QString ask(QWidget* parent, Purpose purpose, const QString& filter);

// A save dialog's answer: the name the user gave and the filter chosen beside it.
struct SaveChoice {
    QString path; // empty when the user cancels
    QString filter;
};
// Asks for a file to save among `filters` (";;" between them), as ask() does, and tells which one was chosen.
SaveChoice askToSave(QWidget* parent, const QString& filters);

// The folder of the last file chosen while the program runs; before that (or once that folder is gone) the
// user's documents folder, or the home folder where there is none.
QString startFolder();

// While set, questions go to `answerer` instead of the screen (tests).
void setAnswerer(std::function<QString(Purpose purpose, const QString& filter)> answerer);
// While not empty, an answered save dialog chose this filter (tests); otherwise the filter of the answered
// name's suffix, or the first one, as the dialog starts on it.
void setChosenSaveFilter(const QString& filter);

} // namespace vkm::fileDialogs
