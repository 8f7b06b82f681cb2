#include "shell/page_navigation.h"

#include <gtest/gtest.h>

namespace vkm {
namespace {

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

TEST(PageNavigation, PageShownForTheSelection)
{
    struct Case {
        int radio;
        bool noDevice;
        std::optional<int> page;
    };
    const Case cases[] = {
        {1, false, 1},
        {2, false, 1},
        {3, false, 1},
        {4, false, 2},
        {5, false, 3},
        {6, false, 4},
        {7, false, 5},
        {8, false, std::nullopt},
        {0, false, std::nullopt},
        {9, false, std::nullopt},
        {4, true, 1},
        {8, true, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pageForSelection(c.radio, c.noDevice), c.page) << "rb_" << c.radio << " no device " << c.noDevice;
}

TEST(PageNavigation, SelectionsByRadioButtonButtonAndMode)
{
    struct Case {
        const char* label;
        int radio;
    };
    const Case cases[] = {
        {"Btn_Main_1", 1},   {"Btn_Switch_5", 2}, {"Btn_Fixed_3", 3},  {"Btn_Adv_2", 4},
        {"Btn_Breath_4", 5}, {"Btn_Macro_1", 6},  {"Btn_Update_5", 7}, {"Btn_Engineer_2", 8},
        {"Btn_Main_6", 0},   {"Btn_Save_1", 0},   {"Btn_Main_", 0},
    };
    for (const Case& c : cases) {
        const PageSelection* selection = pageSelectionOfButton(c.label);
        EXPECT_EQ(selection ? selection->radio : 0, c.radio) << c.label;
        if (selection) {
            EXPECT_EQ(pageSelectionOfRadio(c.radio), selection) << c.label;
        }
    }
    for (ProfileMode mode : {ProfileMode::Office, ProfileMode::Game, ProfileMode::Third}) {
        const PageSelection& selection = pageSelectionOfMode(mode);
        EXPECT_EQ(selection.mode, mode);
        EXPECT_EQ(selection.group, KeyPage);
        EXPECT_EQ(selection.radio, profileNumber(mode));
    }
    EXPECT_EQ(pageSelectionOfRadio(0), nullptr);
    EXPECT_EQ(pageSelectionOfRadio(9), nullptr);
}

TEST(PageNavigation, ChosenLookAfterAPageButtonHover)
{
    struct Case {
        int radio;
        QStringList images;
    };
    const Case cases[] = {
        {2, {"Img_Switch_1", "Img_Switch_2", "Img_Switch_3", "Img_Switch_4", "Img_Switch_5"}},
        {7, {"Img_Update_1", "Img_Update_2", "Img_Update_3", "Img_Update_4", "Img_Update_5"}},
        {8, {}}, // engineering page: every page button stays unchosen
        {0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(currentPageButtonImages(c.radio), c.images) << "rb_" << c.radio;
}

TEST(PageNavigation, PagePicturesPerSet)
{
    struct Case {
        int group;
        int set;
        const char* image;
        const char* picture;
    };
    const Case cases[] = {
        {1, 1, "Img_P1", "L1_Back1"}, {2, 2, "Img_P2", "L2_Back2"}, {4, 3, "Img_P4", "L3_Back4"},
        {5, 2, "Img_P5", "Update"},   {6, 3, "Img_P6", "L3_Back5"}, {7, 1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pagePictureImage(c.group), c.image) << c.group;
        EXPECT_EQ(pagePicture(c.group, c.set), c.picture) << c.group;
    }
}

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
