#pragma once

#include "gui/image_pair.h"

#include <QFont>
#include <QWidget>

namespace vkm {

class LanguageTable;

// A picture button Img_<stem> with its caption IB_<stem> on `dialog`, placed at `at`; `picture` ends in "01" and
// shows its "02" form while the pointer is over it.
ImagePair addSkinnedButton(QWidget* dialog, const QString& stem, const QString& picture, const QString& caption,
                           const QPoint& at);
// Moves `dialog` to the middle of `window`; called once the dialog has its size.
void centreOver(QWidget& dialog, const QWidget& window);

// The small skinned tool windows that collect a value over the main window (the macro value dialogs, the
// key combination dialog): the message skin, the table's font, picture buttons that light while hovered, a
// close box and Escape that close, deleted once closed.
class SkinnedDialog : public QWidget {
    Q_OBJECT
signals:
    // Confirm was clicked; what the two texts hold is the dialog's to say.
    void confirmed(const QString& first, const QString& second);
    void closed();

protected:
    SkinnedDialog(QWidget* mainWindow, const QString& objectName, const LanguageTable& table);

    // The table's font at `points`.
    QFont font(int points) const;
    // addSkinnedButton on this dialog.
    ImagePair addButton(const QString& stem, const QString& picture, const QString& caption, const QPoint& at)
    {
        return addSkinnedButton(this, stem, picture, caption, at);
    }
    // The close box IB_Close at `at`.
    void addCloseBox(const QPoint& at);
    // Centred over the main window; called once the controls are placed.
    void centreOverMainWindow() { centreOver(*this, *parentWidget()); }
    // True, after closing the dialog, for a plain Escape (its fields pass their keys through eventFilter).
    bool closedByEscape(QEvent* event);

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString fontName_;
};

} // namespace vkm
