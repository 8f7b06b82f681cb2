/*
 * Builds a hidden context panel from a list of commands. createContextPanel makes one caption
 * label per command name. Each label is looked up by name, its click is connected to the command's
 * run, and its language key is kept so that applyLook can set its text. showAt and hide only show
 * or hide that panel.
 */
#include "gui/pages/command_panel.h"

#include "gui/image_pair.h"
#include "gui/pages/list_panels.h"
#include "gui/pages/macro_panel_look.h"
#include "gui/pages/page_frame.h"

#include <QFrame>

namespace vkm {

CommandPanel::CommandPanel(QWidget* parent, const QString& name, const std::vector<Command>& commands)
{
    QStringList names;
    for (const Command& command : commands)
        names << QLatin1String(command.name);
    panel_ = createContextPanel(parent, name, names);
    for (const Command& command : commands) {
        CaptionLabel* caption = button(command.name);
        // panel_ is the connection's context object, so Qt drops the connection when the panel is
        // destroyed.
        QObject::connect(caption, &CaptionLabel::clicked, panel_, command.run);
        captions_.emplace_back(caption, QLatin1String(command.textKey));
    }
}

CaptionLabel* CommandPanel::button(const char* name) const
{
    return panel_->findChild<CaptionLabel*>(QLatin1String(name));
}

void CommandPanel::applyLook(const MacroPanelLook& look, const PageFrame& frame)
{
    panel_->setStyleSheet(look.panelStyle);
    for (const auto& [caption, key] : captions_) {
        caption->setFont(look.font);
        caption->setText(frame.text(key));
    }
    panel_->adjustSize();
}

void CommandPanel::showAt(const QPoint& globalPosition)
{
    showContextPanel(panel_, globalPosition);
}

void CommandPanel::hide()
{
    panel_->hide();
}

} // namespace vkm
