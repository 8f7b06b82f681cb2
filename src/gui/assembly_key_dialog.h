#pragma once

#include "gui/skinned_dialog.h"
#include "macros/assembly_key.h"

class QCheckBox;
class QLineEdit;

namespace vkm {

class LanguageTable;
class LayoutSection;

// TForm2: the skinned dialog that collects a key combination for a button's user-defined function. The
// field takes keys from the keyboard, the four boxes the modifiers; the rules are AssemblyKey's.
// `confirmed` gives the combination's text and its code.
class AssemblyKeyDialog : public SkinnedDialog {
    Q_OBJECT
public:
    AssemblyKeyDialog(QWidget* mainWindow, const LanguageTable& table, const LayoutSection& layout);

    // A key pressed in the field, by its virtual-key code, with the modifiers held on the keyboard.
    void pressKey(int virtualKey, HeldModifiers held);
    const AssemblyKey& assemblyKey() const { return key_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showKey();

    AssemblyKey key_;
    QLineEdit* field_ = nullptr;
    QCheckBox* boxes_[AssemblyModifierCount] = {};
};

} // namespace vkm
