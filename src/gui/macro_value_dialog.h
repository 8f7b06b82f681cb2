#pragma once

#include "gui/skinned_dialog.h"

class QLineEdit;

namespace vkm {

class LanguageTable;
class LayoutSection;

// The small skinned dialogs of the macro editor that collect one value: a macro name (TForm3), one key
// (TForm4), a delay time (TForm5), an X/Y move (TForm6) or a repeat count (TForm7). Confirm hands the
// texts to `confirmed` and closes; Clear empties the fields and stays; the close box closes with nothing.
//
// `confirmed`: name, delay and repeat give `first` only; key gives the key's name and its usage in `second`
// (2 hex digits); move gives X and Y.
class MacroValueDialog : public SkinnedDialog {
    Q_OBJECT
public:
    enum class Kind { Name, Key, Delay, Move, Repeat };

    MacroValueDialog(Kind kind, QWidget* mainWindow, const LanguageTable& table, const LayoutSection& layout);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* addField(const QString& name, const QString& layoutKey, const QFont& font, const QString& style);
    void normalize(QLineEdit* field);

    Kind kind_;
    QLineEdit* first_ = nullptr;
    QLineEdit* second_ = nullptr; // Edt_EditY of the move dialog
    QString keyUsage_;            // the one-key dialog's last key
    const LayoutSection& layout_;
};

} // namespace vkm
