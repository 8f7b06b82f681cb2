#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace vkm {
class LanguageTable;
class LayoutSection;
} // namespace vkm

namespace vkm::accessCode {

// Asks for an access code in the skinned "Password" dialog (`FormPassword`), its caption from `table`, the
// text hidden as it is typed; nothing when the user cancels.
std::optional<QString> ask(QWidget* parent, const LanguageTable& table, const LayoutSection& layout);

// While set, questions go to `answerer` instead of the screen (tests).
void setAnswerer(std::function<std::optional<QString>()> answerer);

} // namespace vkm::accessCode
