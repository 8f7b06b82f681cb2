#pragma once

#include <QListWidget>
#include <QStringList>

class QFrame;

namespace vkm {

// A single-selection list whose right click chooses the row under the pointer and then asks for its context
// panel (customContextMenuRequested, at a position in the viewport), and whose press below the last item is
// told by blankPressed; what each means is the owner's to decide.
class PanelList : public QListWidget {
    Q_OBJECT
public:
    PanelList(QWidget* parent, const QString& name);

    // No item selected and none current.
    void clearChoice();
    // The current item, when it is also selected; else -1.
    int chosenRow() const;

signals:
    // A press where the list holds no item.
    void blankPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A hidden context panel named `name`: its buttons, caption labels named by `buttons`, one under the other.
QFrame* createContextPanel(QWidget* parent, const QString& name, const QStringList& buttons);

// Shows `panel` at `globalPosition` within its parent, opening upwards when it would reach below the parent.
void showContextPanel(QFrame* panel, const QPoint& globalPosition);

} // namespace vkm
