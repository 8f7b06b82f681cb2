/*
 * Checks the page navigation rules. They cover how a page button press is gated by device state,
 * and which page the PageNavigation model shows for its selection. They also cover how selections
 * are found by number, button label, profile mode or group, and which bar images and page pictures
 * belong to each page and set. The profile reading from the device status byte is checked too. The
 * last test walks PageDescriptions in order and checks that every lookup agrees with that table.
 * It ties the selection numbers, bar membership and hover pairs back to one source.
 */
#include "shell/hover_images.h"
#include "shell/page_navigation.h"

#include <gtest/gtest.h>

namespace vkm {
namespace {

// The checks apply in order. Without valid handles the answer is always ShowDeviceMissing, even
// with the no-device mark. Next the no-device mark gives Ignore. Write suppression then stops only
// profile-mode buttons and lets other pages through.
TEST(PageNavigation, PressDecision)
{
    struct Case {
        const char* name;
        PagePressState state; // handles valid, no-device mark, write suppression
        bool profileModeButton;
        PagePress press;
    };
    const Case cases[] = {
        {"no device open, even with the no-device mark", {false, true, false}, false, PagePress::ShowDeviceMissing},
        {"no device open, profile button", {false, true, true}, true, PagePress::ShowDeviceMissing},
        {"no-device mark", {true, true, false}, true, PagePress::Ignore},
        {"suppressed writes stop a profile button", {true, false, true}, true, PagePress::Ignore},
        {"suppressed writes do not stop other pages", {true, false, true}, false, PagePress::Proceed},
        {"ready, profile button", {true, false, false}, true, PagePress::Proceed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pageButtonPress(c.state, c.profileModeButton), c.press) << c.name;
}

// The selection the page buttons make lives in the navigation model: what it shows, and what the key page
// follows.
TEST(PageNavigation, TheModelShowsThePageOfTheSelection)
{
    // Selections 1 to 3 are the profile key pages and the only ones that count as key pages. 4 to
    // 7 show their own page groups, and 8 shows nothing. With no device, every selection shows the
    // Keys page, while keyPageSelected still follows the selection itself.
    struct Case {
        int selection;
        bool noDevice;
        std::optional<PageGroup> page;
        bool keyPage;
    };
    const Case cases[] = {
        {1, false, PageGroup::Keys, true},      {2, false, PageGroup::Keys, true},
        {3, false, PageGroup::Keys, true},      {4, false, PageGroup::Advanced, false},
        {5, false, PageGroup::Lighting, false}, {6, false, PageGroup::Macros, false},
        {7, false, PageGroup::Update, false},   {8, false, std::nullopt, false},
        {4, true, PageGroup::Keys, false},      {8, true, PageGroup::Keys, false},
    };
    for (const Case& c : cases) {
        PageNavigation navigation;
        EXPECT_EQ(navigation.selected().number, 1) << "the first profile's key page at start";
        navigation.select(*pageSelectionOfNumber(c.selection));
        EXPECT_EQ(navigation.selected().number, c.selection);
        EXPECT_EQ(navigation.pageToShow(c.noDevice), c.page) << c.selection << " no device " << c.noDevice;
        EXPECT_EQ(navigation.keyPageSelected(), c.keyPage) << c.selection;
    }
    // selectProfile replaces a non-key selection, here macros, with the profile selection for the
    // given number. Profile 2 has the stem "Fixed", so the key page shows again.
    PageNavigation navigation;
    navigation.select(*pageSelectionOfNumber(6));
    navigation.selectProfile(2);
    EXPECT_EQ(navigation.selected().stem, std::string_view("Fixed"));
    EXPECT_EQ(navigation.pageToShow(false), PageGroup::Keys);
}

// Labels read as "Btn_<stem>_<copy>". Any copy from 1 to 5 selects the same selection, while a
// sixth copy, a missing copy or an unknown stem gives none. Looking up by number returns the very
// same pointer, so both lookups share one table.
TEST(PageNavigation, SelectionsByNumberButtonAndMode)
{
    struct Case {
        const char* label;
        int selection;
    };
    const Case cases[] = {
        {"Btn_Main_1", 1},   {"Btn_Switch_5", 2}, {"Btn_Fixed_3", 3},  {"Btn_Adv_2", 4},
        {"Btn_Breath_4", 5}, {"Btn_Macro_1", 6},  {"Btn_Update_5", 7}, {"Btn_Engineer_2", 8},
        {"Btn_Main_6", 0},   {"Btn_Save_1", 0},   {"Btn_Main_", 0},
    };
    for (const Case& c : cases) {
        const PageSelection* selection = pageSelectionOfButton(c.label);
        EXPECT_EQ(selection ? selection->number : 0, c.selection) << c.label;
        if (selection) {
            EXPECT_EQ(pageSelectionOfNumber(c.selection), selection) << c.label;
        }
    }
    // Each profile mode maps to a key-page selection whose number equals profileNumber for that
    // mode.
    for (ProfileMode mode : {ProfileMode::Office, ProfileMode::Game, ProfileMode::Third}) {
        const PageSelection& selection = pageSelectionOfMode(mode);
        EXPECT_EQ(selection.mode, mode);
        EXPECT_EQ(selection.group, PageGroup::Keys);
        EXPECT_EQ(selection.number, profileNumber(mode));
    }
    // Selection numbers run from 1 to 8, so 0 and 9 find nothing.
    EXPECT_EQ(pageSelectionOfNumber(0), nullptr);
    EXPECT_EQ(pageSelectionOfNumber(9), nullptr);
    // The Keys group has three selections, one per mode. The group lookup is expected to return
    // the Office one, so the other modes' selections are skipped.
    for (const PageSelection& selection : pageSelections())
        if (!selection.mode || *selection.mode == ProfileMode::Office) {
            EXPECT_EQ(pageSelectionOfGroup(selection.group), &selection) << selection.stem;
        }
    EXPECT_EQ(pageSelectionOfGroup(PageGroup::Fire), nullptr) << "no page button selects the fire page";
}

// A selection on the bar gives the five copies of its button image, in copy order. The engineering
// selection gives an empty list.
TEST(PageNavigation, ChosenLookAfterAPageButtonHover)
{
    struct Case {
        int selection;
        QStringList images;
    };
    const Case cases[] = {
        {2, {"Img_Switch_1", "Img_Switch_2", "Img_Switch_3", "Img_Switch_4", "Img_Switch_5"}},
        {7, {"Img_Update_1", "Img_Update_2", "Img_Update_3", "Img_Update_4", "Img_Update_5"}},
        {8, {}}, // engineering page: every page button stays unchosen
    };
    for (const Case& c : cases)
        EXPECT_EQ(currentPageButtonImages(*pageSelectionOfNumber(c.selection)), c.images) << c.selection;
}

// Page groups map to "gbPageN" boxes and "Img_PN" images. Pictures are per set as
// "L<set>_Back<n>", except Update, which uses the shared "Update" picture in every set. Fire uses
// Back5 although its box is gbPage6. Engineering has no image or picture. The bar kind is derived
// per case: WindowOnly for Fire, None for Engineering and All otherwise.
TEST(PageNavigation, PagePicturesPerSet)
{
    struct Case {
        PageGroup group;
        int set;
        const char* name;
        const char* image;
        const char* picture;
    };
    const Case cases[] = {
        {PageGroup::Keys, 1, "gbPage1", "Img_P1", "L1_Back1"},
        {PageGroup::Advanced, 2, "gbPage2", "Img_P2", "L2_Back2"},
        {PageGroup::Macros, 3, "gbPage4", "Img_P4", "L3_Back4"},
        {PageGroup::Update, 2, "gbPage5", "Img_P5", "Update"},
        {PageGroup::Fire, 3, "gbPage6", "Img_P6", "L3_Back5"},
        {PageGroup::Engineering, 1, "gbPage7", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pageGroupName(c.group), c.name);
        const PageBar bar = c.group == PageGroup::Fire          ? PageBar::WindowOnly
                            : c.group == PageGroup::Engineering ? PageBar::None
                                                                : PageBar::All;
        EXPECT_EQ(pageBar(c.group), bar) << c.name;
        EXPECT_EQ(pagePictureImage(c.group), c.image) << c.name;
        EXPECT_EQ(pagePicture(c.group, c.set), c.picture) << c.name;
    }
}

// Only I2C memory calls the reader. Flash and no memory type report Office without reading, which
// `read` records. In these cases the low nibble picks the profile: 0 for Office, 1 for Game, 2 for
// Third. A low nibble of 3 or F gives none, whatever the high nibble holds.
TEST(PageNavigation, ReportedProfileFromTheStatusByte)
{
    struct Case {
        const char* name;
        MemoryType memory;
        std::uint8_t stored;
        std::optional<ProfileMode> profile;
        bool reads;
    };
    const Case cases[] = {
        {"office", MemoryType::I2C, 0x00, ProfileMode::Office, true},
        {"game under a colour nibble", MemoryType::I2C, 0x21, ProfileMode::Game, true},
        {"third", MemoryType::I2C, 0xF2, ProfileMode::Third, true},
        {"unknown profile bits", MemoryType::I2C, 0x13, std::nullopt, true},
        {"failed read", MemoryType::I2C, 0xFF, std::nullopt, true},
        {"flash counts as office", MemoryType::Flash, 0x21, ProfileMode::Office, false},
        {"no memory type counts as office", MemoryType::None, 0xFF, ProfileMode::Office, false},
    };
    for (const Case& c : cases) {
        bool read = false;
        const auto profile = reportedProfile(c.memory, [&] {
            read = true;
            return c.stored;
        });
        EXPECT_EQ(profile, c.profile) << c.name;
        EXPECT_EQ(read, c.reads) << c.name;
    }
}

} // namespace
} // namespace vkm

namespace vkm {
namespace {

// The selections, the bar and the hover pictures all come from the page descriptions: every page button
// there is a selection, numbered in table order, whose five bar copies react to the pointer.
TEST(PageDescriptions, EveryPageButtonIsASelectionInTableOrder)
{
    // Selection numbers start at 1 and run on across every page description. In each page, the
    // first button without a stem ends that page's list. A button is on the bar exactly when its
    // layoutKey is non-empty. Every copy of a bar button must hover as pair B.
    int number = 0;
    for (const PageDescription& page : PageDescriptions) {
        for (const PageButton& button : page.buttons) {
            if (!button.stem)
                break;
            ++number;
            const PageSelection* selection = pageSelectionOfNumber(number);
            ASSERT_NE(selection, nullptr) << button.stem;
            EXPECT_EQ(selection->group, page.group) << button.stem;
            EXPECT_EQ(selection->stem, std::string_view(button.stem));
            EXPECT_EQ(selection->onBar(), *button.layoutKey != '\0') << button.stem;
            for (int copy = 1; copy <= ButtonCopyCount; ++copy)
                EXPECT_EQ(hoverPairOf(QStringLiteral("Btn_%1_%2").arg(QLatin1String(button.stem)).arg(copy)),
                          HoverPair::B)
                    << button.stem << copy;
        }
    }
    // The counted total must equal PageSelectionCount, so no selection exists outside the
    // descriptions. A copy beyond the bar's five, like "Btn_Adv_6", finds no hover pair.
    EXPECT_EQ(number, PageSelectionCount);
    EXPECT_EQ(hoverPairOf(QStringLiteral("Btn_Adv_6")), std::nullopt) << "no sixth copy on the bar";
}

} // namespace
} // namespace vkm
