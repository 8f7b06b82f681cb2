/*
 * Exercises the button-assignment calls. The picture view and the grid each change one profile
 * button's four-byte code, and assignComboSlot changes one combo slot in the Vendor copy. An
 * accepted change must reach the key code texts, the section copies and the mouse's stored image.
 * A refused one must leave all of these, and the frame log, as they were. The left-button rule is
 * checked case by case over profile, view and the ModeBCheckLeftKey argument. Bad codes, profiles
 * and buttons must be refused with a message found in the language table.
 */
#include "write_fixture.h"

#include "editor/button_assignment.h"
#include "image/image_bytes.h"
#include "macros/macro_references.h"

namespace vkm::test {
namespace {

class ButtonAssignment : public WritePathTest {};

// The shipped image: office mode (profile 0) and third mode (profile 2) have one left button, on button 0;
// game mode (profile 1) has none.
TEST_F(ButtonAssignment, KeepsTheLastLeftButtonOnlyWhereTheRuleCoversTheProfile)
{
    enum class View { Picture, Grid };
    struct Case {
        const char* name;
        View view;
        int profile;
        int button;
        const char* code;
        // In these cases the argument changes the outcome only in game mode (profile 1), where 0
        // lets its last left button go. Office mode refuses either way, and third mode accepts
        // either way.
        int modeBCheckLeftKey;
        // Game mode ships with no left button, so its "last left button" cases first give button 4
        // the left code.
        int secondLeftButton; // another button given the left-button code first, or -1
        bool accepted;
    };
    // The grid refuses the office case but accepts the game case, so unlike the picture view it
    // applies the rule to office mode alone.
    const Case cases[] = {
        {"office: last left button removed", View::Picture, 0, 0, "01020000", 1, -1, false},
        {"office: one of two left buttons", View::Picture, 0, 0, "01020000", 1, 11, true},
        {"office: another button changed", View::Picture, 0, 3, "01020000", 1, -1, true},
        {"office: left button given the left code", View::Picture, 0, 0, "01010000", 1, -1, true},
        {"office: ModeBCheckLeftKey does not lift the rule", View::Picture, 0, 0, "01020000", 0, -1, false},
        {"game: no left button at all", View::Picture, 1, 0, "01020000", 1, -1, true},
        {"game: last left button, rule on", View::Picture, 1, 4, "01020000", 1, 4, false},
        {"game: last left button, ModeBCheckLeftKey 0", View::Picture, 1, 4, "01020000", 0, 4, true},
        {"third: last left button", View::Picture, 2, 0, "01020000", 1, -1, true},
        {"grid office: last left button removed", View::Grid, 0, 0, "01020000", 1, -1, false},
        {"grid game: last left button", View::Grid, 1, 4, "01020000", 1, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        if (c.secondLeftButton >= 0)
            setButtonCode(state, c.profile, c.secondLeftButton, "01010000");
        // These snapshots let a refused case prove that nothing in the editor or on the mouse
        // moved.
        const AppState before = state;
        const DeviceImage storedBefore = mouse.storedImage();
        const WriteResult result =
            c.view == View::Picture
                ? assignPictureViewButton(state, memory, c.profile, c.button, c.code, c.modeBCheckLeftKey)
                : assignGridButton(state, memory, c.profile, c.button, c.code);
        // Buttons lie four bytes apart from the profile's section offset. For example, profile 2,
        // button 5 gives 290 + 20, the offset checked in the next test.
        const std::size_t codeAt = image::Profiles[std::size_t(c.profile)].offset + 4 * std::size_t(c.button);
        if (c.accepted) {
            EXPECT_TRUE(result.done());
            EXPECT_EQ(buttonCode(state.keyCodeTexts, c.profile, c.button), c.code);
            EXPECT_EQ(slice(mouse.storedImage(), codeAt, 4), hexBytes(c.code));
            EXPECT_FALSE(mouse.sentReports().empty());
        } else {
            EXPECT_EQ(result.outcome, WriteResult::Outcome::Refused);
            // Every refused case in this table is a last-left-button case and carries Str108,
            // whatever the view.
            EXPECT_EQ(result.messageKey, "Str108");
            EXPECT_EQ(state.keyCodeTexts, before.keyCodeTexts);
            EXPECT_EQ(state.copies.profiles, before.copies.profiles);
            EXPECT_TRUE(mouse.sentReports().empty());
            EXPECT_EQ(mouse.storedImage(), storedBefore);
        }
    }
}

TEST_F(ButtonAssignment, StoresTheCodeInUpperCaseAndRefusesWhatIsNoCodeOrNoButton)
{
    // A lower-case code is accepted and stored upper case, both in the texts and as bytes on the
    // mouse.
    ASSERT_TRUE(assignPictureViewButton(state, memory, 2, 5, "0b120108", 1).done());
    EXPECT_EQ(buttonCode(state.keyCodeTexts, 2, 5), "0B120108");
    EXPECT_EQ(slice(mouse.storedImage(), 290 + 20, 4), hexBytes("0B120108"));

    mouse.clearFrames();
    const AppState before = state;
    struct Case {
        int profile;
        int button;
        const char* code;
    };
    // The bad codes are empty, seven digits, eight digits plus a space, and one non-hex digit.
    // Profiles 3 and -1 lie outside the three profiles, and button 12 lies past the last button,
    // 11.
    for (const Case& c : {Case{0, 3, ""}, Case{0, 3, "0102000"}, Case{0, 3, "01020000 "}, Case{0, 3, "0102000G"},
                          Case{3, 0, "01020000"}, Case{-1, 0, "01020000"}, Case{0, 12, "01020000"}}) {
        const WriteResult result = assignPictureViewButton(state, memory, c.profile, c.button, c.code, 1);
        EXPECT_EQ(result.outcome, WriteResult::Outcome::Refused) << c.code;
        // Each refusal carries a key present in the English table (set 2), whose text is not
        // empty.
        EXPECT_TRUE(languageTable(2).contains(result.messageKey)) << c.code;
        EXPECT_FALSE(result.messageText(languageTable(2)).isEmpty()) << c.code;
    }
    EXPECT_EQ(state.keyCodeTexts, before.keyCodeTexts);
    EXPECT_TRUE(mouse.sentReports().empty());
}

TEST_F(ButtonAssignment, AMouseThatCannotBeReachedKeepsTheChangeInTheEditorAndSaysSo)
{
    link.disconnect();
    // With the link down the call reports Failed, yet the texts already hold the new code.
    const WriteResult result = assignPictureViewButton(state, memory, 2, 3, "01020000", 1);
    EXPECT_EQ(result.outcome, WriteResult::Outcome::Failed);
    EXPECT_EQ(buttonCode(state.keyCodeTexts, 2, 3), "01020000");
}

TEST_F(ButtonAssignment, AComboSlotGoesToTheVendorCopyAndTheLiveQuadThenTheProfileCommit)
{
    for (const int slot : {0, 4, 8}) {
        SCOPED_TRACE(slot);
        startOver();
        // Slots lie four bytes apart from Vendor offset 127, so slot 0 is at 127, slot 4 at 143
        // and slot 8 at 159. The texts keep the slots after the 36 profile buttons, at 36 + slot.
        const auto offset = static_cast<std::uint8_t>(127 + 4 * slot);
        ASSERT_TRUE(assignComboSlot(state, memory, slot, "07D02020").done());
        EXPECT_EQ(slice(state.copies.vendor, offset, 4), hexBytes("07D02020"));
        EXPECT_EQ(state.keyCodeTexts[std::size_t(36 + slot)], "07D02020");

        const std::vector<FeatureReport> sent = mouse.sentReports();
        // One live write of the four bytes, then the stored write command for the profiles, then
        // 21 data reports carrying the 147 profile bytes seven at a time, then the three live
        // frames that end a commit.
        ASSERT_EQ(sent.size(), 1u + 1u + 21u + 3u);
        EXPECT_EQ(sent[0], frame({0x40, 0x05, 0x01, offset, 0x07, 0xD0, 0x20, 0x20}));
        EXPECT_EQ(sent[1], storedWriteCommand(192, 147));
        EXPECT_EQ(slice(mouse.liveConfiguration(), offset, 4), hexBytes("07D02020"));
        // The editor sends no stored-image write of the Vendor section (the frames above); the firmware keeps
        // the live code in its stored image itself, with the Vendor checksum right.
        const auto stored = mouse.storedImage();
        EXPECT_EQ(slice(stored, offset, 4), hexBytes("07D02020"));
        EXPECT_EQ(stored[163], expectedChecksum(std::span(stored).subspan(0, 164)));
    }

    mouse.clearFrames();
    // With writes suppressed the Vendor copy still changes; only the sending is held back.
    state.writeSuppressed = true;
    ASSERT_TRUE(assignComboSlot(state, memory, 1, "08010000").done());
    EXPECT_EQ(slice(state.copies.vendor, 131, 4), hexBytes("08010000"));
    EXPECT_TRUE(mouse.sentReports().empty());
    // Slot 9 would start at 127 + 36 = 163, the Vendor checksum byte, and it is refused.
    EXPECT_EQ(assignComboSlot(state, memory, 9, "08010000").outcome, WriteResult::Outcome::Refused);
}

} // namespace
} // namespace vkm::test
