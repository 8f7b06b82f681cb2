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

void show(QWidget* parent, const QString& text, const QFont& font);
void showPlain(QWidget* parent, const QString& text);

// While set, messages go to `answerer` instead of the screen.
void setAnswerer(std::function<void(const QString& text)> answerer);

} // namespace messages
} // namespace vkm
