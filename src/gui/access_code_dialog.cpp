#include "gui/access_code_dialog.h"

#include <QInputDialog>
#include <QLineEdit>

namespace vkm::accessCode {

namespace {
std::function<std::optional<QString>()>& answerer()
{
    static std::function<std::optional<QString>()> current;
    return current;
}
} // namespace

void setAnswerer(std::function<std::optional<QString>()> newAnswerer)
{
    answerer() = std::move(newAnswerer);
}

std::optional<QString> ask(QWidget* parent)
{
    if (answerer())
        return answerer()();
    bool ok = false;
    const QString code =
        QInputDialog::getText(parent, QStringLiteral("Password"), QString(), QLineEdit::Password, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return code;
}

} // namespace vkm::accessCode
