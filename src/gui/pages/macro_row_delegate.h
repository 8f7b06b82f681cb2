#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

class QListWidget;

namespace vkm {

// Draws the event rows of the macro page: a small picture of the event's kind (key press or release,
// mouse button, delay, pointer move, repeat start or end) before the row text. Each item carries its
// event line under `LineRole`.
class MacroRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int LineRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Fills `rows` with one row per event line of `script` after its first (the name line), each carrying its
// line for the delegate, and selects row `selectRow` when there is one.
void showEventRows(QListWidget* rows, const QStringList& script, int selectRow);

} // namespace vkm
