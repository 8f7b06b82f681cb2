#pragma once

#include <QFont>
#include <QString>
#include <functional>

class QWidget;

namespace vkm {

// The program's modal messages: the skinned dialog with one OK button in the language table's font
// (`RefreshFormMessagDialog`), and the plain system box with an empty title used for a few fixed texts.
// Tests route both through an answerer instead of opening a window.
namespace messages {

// One message at a time: a message raised while another message or a question is open waits until that one
// is closed (the same text waiting twice is shown once).
void show(QWidget* parent, const QString& text, const QFont& font);
void showPlain(QWidget* parent, const QString& text);
// A question in the same dialog with OK and Cancel: true when the user chose OK.
bool ask(QWidget* parent, const QString& text, const QFont& font, const QString& okText, const QString& cancelText);

// The caption of the messages' OK button, in the language in force.
void setOkText(const QString& text);

// While set, messages go to `answerer` instead of the screen.
void setAnswerer(std::function<void(const QString& text)> answerer);
// While set, questions go to `answerer`, whose result is the user's choice; while empty they go to the
// message answerer, if any, and are declined.
void setQuestionAnswerer(std::function<bool(const QString& text)> answerer);

} // namespace messages
} // namespace vkm
