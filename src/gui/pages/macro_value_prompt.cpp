/*
 * Shows the macro page's value dialog over an overlay that covers the page. ask raises the
 * overlay, disables the widgets given to lockWhileOpen and opens a new dialog; its confirmed
 * values go to `apply`. When the dialog closes, the overlay hides and those widgets take clicks
 * again.
 */
#include "gui/pages/macro_value_prompt.h"

#include "gui/pages/page_frame.h"

namespace vkm {

MacroValuePrompt::MacroValuePrompt(QWidget* page, PageFrame& frame)
    : QObject(page), page_(page), frame_(frame), overlay_(new QWidget(page))
{
    overlay_->setObjectName(QStringLiteral("Disable_All_4_1"));
    overlay_->hide();
}

void MacroValuePrompt::ask(MacroValueDialog::Kind kind,
                           const std::function<void(const QString&, const QString&)>& apply)
{
    overlay_->show();
    overlay_->raise();
    setLocked(true);
    auto* dialog = new MacroValueDialog(kind, page_->window(), frame_.table(), frame_.layout.section());
    connect(dialog, &MacroValueDialog::confirmed, this, apply);
    connect(dialog, &MacroValueDialog::closed, this, [this] {
        overlay_->hide();
        setLocked(false);
    });
    dialog->show();
}

void MacroValuePrompt::applyLayout()
{
    overlay_->setGeometry(page_->rect());
}

void MacroValuePrompt::setLocked(bool locked)
{
    for (QWidget* widget : locked_)
        widget->setEnabled(!locked);
}

} // namespace vkm
