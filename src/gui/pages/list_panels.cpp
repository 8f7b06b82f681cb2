/*
 * Provides the list used by the macro panels and the hidden frames that serve as their context
 * menus. PanelList's own right-click handler chooses the row under the pointer before any owner
 * hears customContextMenuRequested, and a press where there is no item becomes blankPressed.
 * createContextPanel builds a column of caption buttons, and showContextPanel places it within its
 * parent.
 */
#include "gui/pages/list_panels.h"

#include "gui/image_pair.h"

#include <QFrame>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace vkm {

PanelList::PanelList(QWidget* parent, const QString& name) : QListWidget(parent)
{
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Connected first, so the row is chosen before any owner's panel opens.
    connect(this, &QListWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        // A right click on blank space changes nothing, so chosenRow may stay -1.
        if (QListWidgetItem* item = itemAt(position))
            setCurrentItem(item);
    });
}

void PanelList::clearChoice()
{
    clearSelection();
    setCurrentRow(-1);
}

int PanelList::chosenRow() const
{
    // After clearSelection an item can still be current without being selected; that does not
    // count as a choice.
    return currentItem() && currentItem()->isSelected() ? currentRow() : -1;
}

void PanelList::mousePressEvent(QMouseEvent* event)
{
    // Presses on items go to QListWidget; any other press is accepted without passing to the base
    // class, so the current item is left alone and only blankPressed is emitted.
    if (itemAt(event->position().toPoint()))
        return QListWidget::mousePressEvent(event);
    event->accept();
    emit blankPressed();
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

void showContextPanel(QFrame* panel, const QPoint& globalPosition)
{
    const QWidget* parent = panel->parentWidget();
    QPoint at = parent->mapFromGlobal(globalPosition);
    // Parent 400 high, panel 100 high, pointer at y 350: 450 would overrun, so the panel opens at
    // y 250.
    if (at.y() + panel->height() > parent->height())
        at.ry() -= panel->height(); // it would reach below: open upwards
    panel->move(at);
    panel->raise();
    panel->show();
}

} // namespace vkm
