#pragma once

#include "gui/image_pair.h"
#include "macros/assembly_key.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace vkm {

class LanguageTable;
class LayoutSection;

// TForm2: the skinned dialog that collects a key combination for a button's user-defined function. The
// field takes keys from the keyboard, the four boxes the modifiers; the rules are AssemblyKey's.
class AssemblyKeyDialog : public QWidget {
    Q_OBJECT
public:
    AssemblyKeyDialog(QWidget* mainWindow, const LanguageTable& table, const LayoutSection& layout);

    // A key pressed in the field, by its virtual-key code, with the modifiers held on the keyboard.
    void pressKey(int virtualKey, HeldModifiers held);
    const AssemblyKey& assemblyKey() const { return key_; }

signals:
    void confirmed(const QString& text, const QString& code);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ImagePair addButton(const QString& stem, const QString& picture, const QString& caption);
    void showKey();

    AssemblyKey key_;
    QLineEdit* field_ = nullptr;
    QCheckBox* boxes_[AssemblyModifierCount] = {};
};

} // namespace vkm
