#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace vkm {

// The four modifier boxes of the assembly-key dialog, in the order of their bits in the keyboard code
// (bit 0 Ctrl, bit 1 Shift, bit 2 Alt, bit 3 Win) and of their names in the field.
enum class AssemblyModifier { Ctrl = 0, Shift = 1, Alt = 2, Win = 3 };
inline constexpr int AssemblyModifierCount = 4;

// Modifier keys held down on the keyboard when a key is pressed.
struct HeldModifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

// The field rules of the assembly-key dialog: modifiers come only from the check boxes, keys from the
// keyboard (at most two, a third starts over), and the shown text always reads the checked modifier names
// followed by the entered key names, joined with "+".
class AssemblyKey {
public:
    // A key pressed in the field, by its virtual-key code (capture key table). Swallowed, with no effect,
    // when Ctrl, Shift or Alt is held, when the key is itself a modifier or a Windows key, and when the table
    // gives it no usage. Returns whether the key was taken.
    bool pressKey(int virtualKey, HeldModifiers held = {});

    // Checking a box adds its name to the modifier part of the field; unchecking removes it.
    void setModifier(AssemblyModifier modifier, bool checked);
    bool modifierChecked(AssemblyModifier modifier) const;

    // Empties the field, forgets the entered keys and unchecks the four boxes.
    void clear();

    const QString& text() const { return text_; }
    int keyCount() const { return keyCount_; }
    // Bit 0 Ctrl, bit 1 Shift, bit 2 Alt, bit 3 Win.
    std::uint8_t modifierMask() const { return mask_; }

    // The keyboard key function code: "02" + modifier mask + usage of key 1 + usage of key 2, each as two
    // hexadecimal digits (00 for a key not entered); "00000000" when the field is empty.
    QString confirmCode() const;

private:
    QString modifierText() const;
    void rebuildText();

    std::uint8_t mask_ = 0;
    int keyCount_ = 0;
    std::array<std::uint8_t, 2> usages_{};
    std::array<QString, 2> names_;
    QString text_;
};

// What the user-defined menu entry needs to know about the button being assigned.
struct AssemblyTarget {
    int profile = 0;             // 1..3
    int key = 0;                 // 1..12; anything else is no button
    bool comboSlot = false;      // the target is a combo slot of the engineering grid
    bool lastLeftButton = false; // the button is the only left button of its profile
};

// Whether the user-defined entry opens the dialog for a target. It silently does nothing for a combo slot,
// for a target that is no button, and for the last left button of profile 1.
bool assemblyKeyOpens(const AssemblyTarget& target);

} // namespace vkm
