#pragma once

#include "gui/image_pair.h"

#include <QWidget>

class QLineEdit;

namespace vkm {

class LanguageTable;
class LayoutSection;

// The small skinned dialogs of the macro editor that collect one value: a macro name (TForm3), one key
// (TForm4), a delay time (TForm5), an X/Y move (TForm6) or a repeat count (TForm7). Confirm hands the
// texts to `confirmed` and closes; Clear empties the fields and stays; the close box closes with nothing.
class MacroValueDialog : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Name, Key, Delay, Move, Repeat };

    MacroValueDialog(Kind kind, QWidget* mainWindow, const LanguageTable& table, const LayoutSection& layout);

signals:
    // Name, delay and repeat: `first` only; key: the key's name and its usage in `second` (2 hex digits);
    // move: X and Y.
    void confirmed(const QString& first, const QString& second);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* addField(const QString& name, const QString& layoutKey, const QFont& font, const QString& style);
    ImagePair addButton(const QString& stem, const QString& picture, const QString& caption, const QString& key);
    void normalize(QLineEdit* field);

    Kind kind_;
    QLineEdit* first_ = nullptr;
    QLineEdit* second_ = nullptr; // Edt_EditY of the move dialog
    QString keyUsage_;            // the one-key dialog's last key
    const LayoutSection& layout_;
};

} // namespace vkm
