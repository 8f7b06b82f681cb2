/*
 * Implements the assembly-key field: each accepted keyboard press looks the key up in the capture
 * key table and stores its usage and name, each check box sets a bit of mask_, and every change
 * rebuilds text_ as the checked modifier names followed by the key names. confirmCode turns that
 * state into a keyboard key function code through keyCodeText, and assemblyKeyOpens decides
 * whether the dialog opens for a target.
 */
#include "macros/assembly_key.h"

#include "image/key_code_classes.h"
#include "image/key_codes.h"
#include "image/key_tables.h"

namespace vkm {
namespace {

constexpr std::array<const char*, AssemblyModifierCount> ModifierNames{"Ctrl", "Shift", "Alt", "Win"};

// Virtual-key codes of the modifier keys and the Windows keys: pressing one of them never enters a key.
bool isModifierKey(int virtualKey)
{
    // The ranges also take in every code between their named ends, so 0x11 and the codes from 0xA0
    // to 0xA5 count as modifiers too.
    constexpr int Shift = 0x10, Alt = 0x12, LeftWindows = 0x5B, RightWindows = 0x5C;
    constexpr int LeftShift = 0xA0, RightAlt = 0xA5;
    return (virtualKey >= Shift && virtualKey <= Alt) || virtualKey == LeftWindows || virtualKey == RightWindows ||
           (virtualKey >= LeftShift && virtualKey <= RightAlt);
}

// The bit index is the enum value: Alt (2) gives 0x04, Win (3) gives 0x08.
std::uint8_t bitOf(AssemblyModifier modifier)
{
    return static_cast<std::uint8_t>(1u << static_cast<int>(modifier));
}

// An empty side adds no "+": joined("", "A") is "A", joined("Ctrl", "A") is "Ctrl+A".
QString joined(const QString& left, const QString& right)
{
    if (left.isEmpty())
        return right;
    if (right.isEmpty())
        return left;
    return left + QLatin1Char('+') + right;
}

} // namespace

bool AssemblyKey::pressKey(int virtualKey, HeldModifiers held)
{
    if (held.ctrl || held.shift || held.alt || isModifierKey(virtualKey))
        return false;
    const CaptureKey& key = captureKey(virtualKey);
    if (key.usage == 0)
        return false;
    // With two keys already entered keyCount_ is 2, so both arrays are zeroed and the new key
    // becomes key 1 again.
    if (keyCount_ == static_cast<int>(usages_.size())) {
        keyCount_ = 0;
        usages_ = {};
        names_ = {};
    }
    usages_[static_cast<std::size_t>(keyCount_)] = key.usage;
    names_[static_cast<std::size_t>(keyCount_)] = key.name;
    ++keyCount_;
    rebuildText();
    return true;
}

void AssemblyKey::setModifier(AssemblyModifier modifier, bool checked)
{
    if (checked)
        mask_ |= bitOf(modifier);
    else
        mask_ &= static_cast<std::uint8_t>(~bitOf(modifier));
    rebuildText();
}

bool AssemblyKey::modifierChecked(AssemblyModifier modifier) const
{
    return (mask_ & bitOf(modifier)) != 0;
}

void AssemblyKey::clear()
{
    *this = AssemblyKey{};
}

QString AssemblyKey::confirmCode() const
{
    if (text_.isEmpty())
        return keyCodeText({0x00, 0x00, 0x00, 0x00});
    // A key not entered still holds 0 in usages_, so one key gives 00 as the second usage; checked
    // modifiers with no key give zero usages under the keyboard class.
    return keyCodeText({keyClass::Keyboard, mask_, usages_[0], usages_[1]});
}

QString AssemblyKey::modifierText() const
{
    QString text;
    // Walking the enum values in order makes the names read Ctrl, Shift, Alt, Win.
    for (int i = 0; i < AssemblyModifierCount; ++i)
        if (modifierChecked(static_cast<AssemblyModifier>(i)))
            text = joined(text, QLatin1String(ModifierNames[static_cast<std::size_t>(i)]));
    return text;
}

void AssemblyKey::rebuildText()
{
    QString keys;
    for (int i = 0; i < keyCount_; ++i)
        keys = joined(keys, names_[static_cast<std::size_t>(i)]);
    text_ = joined(modifierText(), keys);
}

bool assemblyKeyOpens(const AssemblyTarget& target)
{
    constexpr int KeysPerProfile = 12;
    if (target.comboSlot || target.key < 1 || target.key > KeysPerProfile)
        return false;
    // Only profile 1 refuses its last left button; the same button in profile 2 or 3 opens the
    // dialog.
    return !(target.profile == 1 && target.lastLeftButton);
}

} // namespace vkm
