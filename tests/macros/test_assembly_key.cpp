/*
 * Drives the assembly-key dialog through scripted user steps and checks the field text, confirm
 * code and key count it ends with. It then checks which key presses it swallows, that clear also
 * unchecks the boxes, and which button targets let the dialog open. Each Step is replayed through
 * apply, which maps it onto pressKey, setModifier or clear, so only the order of a case's steps
 * decides its outcome. By the expected codes, a code is eight hex digits: 02 once anything is
 * entered, then the modifier mask, then up to two key usages padded with 00.
 */
#include "macros/assembly_key.h"

#include <gtest/gtest.h>

#include <vector>

namespace vkm {
namespace {

// One thing the user does in the dialog.
struct Step {
    // Key carries a virtual-key code and the modifiers held during the press, Check and Uncheck
    // carry a box, and Clear needs no value.
    enum Kind { Key, Check, Uncheck, Clear } kind;
    int value = 0; // virtual-key code, or the AssemblyModifier of a box
    // By the case names the flags are Ctrl, Shift and Alt in that order; any held flag makes the
    // press be swallowed instead of entered.
    HeldModifiers held{};
};

// With the default held set no physical modifier is down, so the key is entered as typed.
Step key(int virtualKey, HeldModifiers held = {})
{
    return {Step::Key, virtualKey, held};
}
// The box is stored as an int in value, and apply casts it back.
Step check(AssemblyModifier modifier)
{
    return {Step::Check, static_cast<int>(modifier)};
}
Step uncheck(AssemblyModifier modifier)
{
    return {Step::Uncheck, static_cast<int>(modifier)};
}
// A single shared Clear step, with value 0 and no held modifiers.
const Step clearField{Step::Clear};

// Check and Uncheck share setModifier and differ only in the flag they pass.
void apply(AssemblyKey& dialog, const Step& step)
{
    switch (step.kind) {
    case Step::Key:
        dialog.pressKey(step.value, step.held);
        break;
    case Step::Check:
    case Step::Uncheck:
        dialog.setModifier(static_cast<AssemblyModifier>(step.value), step.kind == Step::Check);
        break;
    case Step::Clear:
        dialog.clear();
        break;
    }
}

// These are the virtual-key codes fed in; by the expected codes A, B, C, D and F5 are entered as
// usages 04, 05, 06, 07 and 3E.
constexpr int A = 0x41, B = 0x42, C = 0x43, D = 0x44, F5 = 0x74;
constexpr auto Ctrl = AssemblyModifier::Ctrl;
constexpr auto Shift = AssemblyModifier::Shift;
constexpr auto Alt = AssemblyModifier::Alt;
constexpr auto Win = AssemblyModifier::Win;

TEST(AssemblyKey, FieldTextAndCodeFollowKeysAndBoxes)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* text;
        const char* code;
        int keyCount;
    };
    // Traced example: Ctrl checked, then A and C gives 02, mask 01, 04 and 06; a third key D drops
    // both earlier keys, giving 0207 and then 00 padding. In these cases boxes print before keys
    // and in Ctrl, Shift, Alt, Win order, whatever order they were checked in.
    const Case cases[] = {
        {"nothing entered", {}, "", "00000000", 0},
        {"Ctrl checked, two keys", {check(Ctrl), key(A), key(C)}, "Ctrl+A+C", "02010406", 2},
        {"a third key starts over", {check(Ctrl), key(A), key(C), key(D)}, "Ctrl+D", "02010700", 1},
        {"Ctrl and Shift", {check(Ctrl), check(Shift), key(A)}, "Ctrl+Shift+A", "02030400", 1},
        {"boxes keep their order when checked late", {key(A), check(Win), check(Ctrl)}, "Ctrl+Win+A", "02090400", 1},
        {"boxes only", {check(Alt)}, "Alt", "02040000", 0},
        {"numbered key", {key(F5)}, "F5", "02003E00", 1},
        {"unchecking the leading box", {check(Ctrl), key(A), uncheck(Ctrl)}, "A", "02000400", 1},
        {"unchecking an inner box", {check(Ctrl), check(Alt), key(A), uncheck(Alt)}, "Ctrl+A", "02010400", 1},
        {"unchecking the only box", {check(Shift), uncheck(Shift)}, "", "00000000", 0},
        {"Shift held", {key(A, {false, true, false})}, "", "00000000", 0},
        {"Alt held after a key", {key(A), key(B, {false, false, true})}, "A", "02000400", 1},
        {"Ctrl held", {key(A, {true, false, false})}, "", "00000000", 0},
        {"checked Shift instead", {check(Shift), key(A)}, "Shift+A", "02020400", 1},
        {"Windows keys", {key(0x5B), key(0x5C)}, "", "00000000", 0},
        {"a modifier key itself", {key(0x11), key(0xA1)}, "", "00000000", 0},
        {"keys without a usage", {key(0x07), key(0xDF), key(0xFF), key(-1)}, "", "00000000", 0},
        {"clear", {check(Ctrl), key(A), key(C), clearField}, "", "00000000", 0},
        {"clear forgets both keys", {key(A), key(C), clearField, check(Ctrl)}, "Ctrl", "02010000", 0},
        {"one key after clear", {key(A), key(C), clearField, key(B)}, "B", "02000500", 1},
    };
    // Each case gets a fresh dialog so no box or key carries over, and the case name is streamed
    // into each failure.
    for (const Case& c : cases) {
        AssemblyKey dialog;
        for (const Step& step : c.steps)
            apply(dialog, step);
        EXPECT_EQ(dialog.text(), QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(dialog.confirmCode(), QString::fromLatin1(c.code)) << c.name;
        EXPECT_EQ(dialog.keyCount(), c.keyCount) << c.name;
    }
}

TEST(AssemblyKey, SwallowedKeysAreReportedAndClearUnchecksTheBoxes)
{
    AssemblyKey dialog;
    // pressKey returns false when it swallows a press, here under a held Shift and for key 0x5B,
    // and true for a plain A.
    EXPECT_FALSE(dialog.pressKey(A, {false, true, false}));
    EXPECT_FALSE(dialog.pressKey(0x5B));
    EXPECT_TRUE(dialog.pressKey(A));

    dialog.setModifier(Ctrl, true);
    dialog.setModifier(Win, true);
    // Ctrl and Win together give 0x09, the same mask byte as in the Ctrl+Win code above.
    EXPECT_EQ(dialog.modifierMask(), 0x09);
    // clear unchecks every box as well as emptying the field, so the mask falls back to 0.
    dialog.clear();
    for (const AssemblyModifier modifier : {Ctrl, Shift, Alt, Win})
        EXPECT_FALSE(dialog.modifierChecked(modifier));
    EXPECT_EQ(dialog.modifierMask(), 0);
}

TEST(AssemblyKey, UserDefinedEntryRefusesSilently)
{
    struct Case {
        const char* name;
        AssemblyTarget target;
        bool opens;
    };
    // By the case names the first field is the profile and the second the button; the last left
    // button is refused only in profile 1, and a combo slot, button -1 and button 13 are refused
    // too.
    const Case cases[] = {
        {"profile 1, not the last left button", {1, 3, false, false}, true},
        {"profile 1, the last left button", {1, 1, false, true}, false},
        {"profile 2 keeps no left button here", {2, 1, false, true}, true},
        {"profile 3", {3, 12, false, true}, true},
        {"combo slot", {1, 4, true, false}, false},
        {"no button", {1, -1, false, false}, false},
        {"past the last button", {2, 13, false, false}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(assemblyKeyOpens(c.target), c.opens) << c.name;
}

} // namespace
} // namespace vkm
