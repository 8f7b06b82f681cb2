#include "gui/pages/list_panels.h"

#include "gui/image_pair.h"

#include <QFrame>
#include <QListWidget>
#include <QVBoxLayout>

namespace vkm {

QListWidget* createPanelList(QWidget* parent, const QString& name, QObject* filter)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->viewport()->installEventFilter(filter);
    return list;
}

QFrame* createContextPanel(QWidget* parent, const QString& name, const QStringList& buttons)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    for (const QString& button : buttons) {
        auto* caption = new CaptionLabel(button, panel);
        caption->setMinimumHeight(24);
        layout->addWidget(caption);
    }
    panel->hide();
    return panel;
}

} // namespace vkm
