/*
 * Checks how control labels turn into hover behaviour. hoverPairOf sorts a label into a HoverPair
 * or none. hoverPictures lists the image and picture swaps for entering or leaving a control.
 * hoverPairRuns decides whether a pair reacts given two flags. hoverPairInfo gives each pair's
 * caption rolling and what follows on leave. The last test checks the helpers that build image
 * names from button names. Every test is a table of cases, each compared exactly.
 */
#include "shell/hover_images.h"

#include <gtest/gtest.h>

namespace vkm {
namespace {

// Matching is strict. Numbered button copies accept only 1 to 5, so "_0", "_6", an empty number
// and trailing text ("_1x") all give none. Keys accept only 1 to 12 without a leading zero. Case
// counts too: "btn_Key101" does not match. The empty label gives none as well.
TEST(HoverImages, LabelsFindTheirPair)
{
    struct Case {
        const char* label;
        std::optional<HoverPair> pair;
    };
    const Case cases[] = {
        {"Btn_Confirm1_1", HoverPair::A},
        {"Btn_Confirm3_5", HoverPair::A},
        {"Btn_Exit2_2", HoverPair::A},
        {"Btn_Main_3", HoverPair::B},
        {"Btn_Load_5", HoverPair::B},
        {"Btn_Engineer_1", HoverPair::B},
        {"Key1", HoverPair::C},
        {"Key12", HoverPair::C},
        {"Btn_Lang2_4", HoverPair::D},
        {"Btn_LoadBIN", HoverPair::E},
        {"Btn_SaveMacro", HoverPair::F},
        {"Btn_FireCancel", HoverPair::G},
        {"Btn_AddMacro", HoverPair::H},
        {"Btn_NewFireName", HoverPair::H},
        {"Btn_Exit1_5", HoverPair::I},
        {"Btn_Mini_1", HoverPair::J},
        {"Btn_Web_3", HoverPair::Web},
        // Not labels of any pair.
        {"Btn_Main_6", std::nullopt},
        {"Btn_Main_0", std::nullopt},
        {"Btn_Main_", std::nullopt},
        {"Key13", std::nullopt},
        {"Key0", std::nullopt},
        {"Key01", std::nullopt},
        {"Key", std::nullopt},
        {"Btn_OKx", std::nullopt},
        {"btn_Key101", std::nullopt},
        {"Btn_Main_1x", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hoverPairOf(c.label), c.pair) << c.label;
}

// Each expected PictureChange pairs an image name with a picture, and the lists are compared in
// order. Entering and leaving pick different pictures: "_02" against "_01" here, but "_03" for Web
// on enter. Some labels swap all five copies of their button, so hovering copy 3 or 4 still lists
// copies 1 to 5. Others swap only their own image. An empty list means no picture change.
TEST(HoverImages, PicturesGoToTheHoveredImageOrAllFiveCopies)
{
    struct Case {
        const char* label;
        bool entering;
        QStringList images;
        const char* picture;
    };
    const QStringList confirm2{"Img_Confirm2_1", "Img_Confirm2_2", "Img_Confirm2_3", "Img_Confirm2_4",
                               "Img_Confirm2_5"};
    const QStringList web{"Img_Web_1", "Img_Web_2", "Img_Web_3", "Img_Web_4", "Img_Web_5"};
    const Case cases[] = {
        {"Btn_Confirm2_3", true, confirm2, "BtnS_02"},
        {"Btn_Confirm2_3", false, confirm2, "BtnS_01"},
        {"Btn_Main_3", true, {"Img_Main_3"}, "SetS_02"},
        {"Btn_Lang1_5", false, {"Img_Lang1_5"}, "SetS_01"},
        {"Key7", true, {"Img_Key7"}, "KeyS_02"},
        {"Btn_Program", false, {"Img_Program"}, "KeyS_01"},
        {"Btn_FireOK", true, {"Img_FireOK"}, "MacroBtnS_02"},
        {"Btn_Mini_4", true, {"Img_Mini_1", "Img_Mini_2", "Img_Mini_3", "Img_Mini_4", "Img_Mini_5"}, "MiniS_02"},
        {"Btn_Web_2", false, web, "WebS_01"},
        {"Btn_Web_2", true, web, "WebS_03"},
        {"Btn_Edit", true, {}, ""},   // colours only
        {"Btn_Main_9", true, {}, ""}, // no pair
    };
    for (const Case& c : cases) {
        QList<PictureChange> expected;
        for (const QString& image : c.images)
            expected.append({image, QString::fromLatin1(c.picture)});
        EXPECT_EQ(hoverPictures(c.label, c.entering), expected) << c.label << (c.entering ? " enter" : " leave");
    }
}

TEST(HoverImages, PairsRunUnlessTheirFlagsBlockThem)
{
    struct Case {
        HoverPair pair;
        bool statusRefresh;
        bool overlay;
        bool runs;
    };
    const Case cases[] = {
        {HoverPair::A, true, false, false}, {HoverPair::A, false, true, true},  {HoverPair::B, true, false, false},
        {HoverPair::C, true, false, false}, {HoverPair::D, false, true, false}, {HoverPair::D, true, false, false},
        {HoverPair::D, false, false, true}, {HoverPair::I, true, false, false}, {HoverPair::E, true, true, true},
        {HoverPair::H, true, true, true},   {HoverPair::J, true, true, true},   {HoverPair::Web, true, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hoverPairRuns(c.pair, c.statusRefresh, c.overlay), c.runs)
            << static_cast<int>(c.pair) << " " << c.statusRefresh << " " << c.overlay;
}

// hoverPairInfo returns a reference into a per-pair table. Checking info.pair against the pair
// asked for catches a table whose entries are out of order. Every listed pair except Web records
// its caption.
TEST(HoverImages, RollingAndFollowUpsOfThePairs)
{
    struct Case {
        HoverPair pair;
        CaptionRoll roll;
        LeaveFollowUp followUp;
    };
    const Case cases[] = {
        {HoverPair::A, CaptionRoll::ThroughRoller, LeaveFollowUp::None},
        {HoverPair::B, CaptionRoll::ThroughRoller, LeaveFollowUp::CurrentPageButton},
        {HoverPair::C, CaptionRoll::TimerDirect, LeaveFollowUp::None},
        {HoverPair::D, CaptionRoll::ThroughRoller, LeaveFollowUp::CurrentLanguageButton},
        {HoverPair::E, CaptionRoll::None, LeaveFollowUp::None},
        {HoverPair::H, CaptionRoll::ThroughRoller, LeaveFollowUp::None},
        {HoverPair::I, CaptionRoll::None, LeaveFollowUp::None},
        {HoverPair::J, CaptionRoll::TimerDirect, LeaveFollowUp::None},
        {HoverPair::Web, CaptionRoll::None, LeaveFollowUp::None},
    };
    for (const Case& c : cases) {
        const HoverPairInfo& info = hoverPairInfo(c.pair);
        EXPECT_EQ(info.pair, c.pair);
        EXPECT_EQ(info.roll, c.roll) << static_cast<int>(c.pair);
        EXPECT_EQ(info.leaveFollowUp, c.followUp) << static_cast<int>(c.pair);
        EXPECT_EQ(info.recordsCaption, c.pair != HoverPair::Web) << static_cast<int>(c.pair);
    }
}

// The results show the mapping: "Btn_" becomes "Img_" with the rest kept, and buttonImages appends
// copies 1 to 5 to the stem. copyNumberOf gives the number after the given prefix, or nullopt when
// the label has a different prefix.
TEST(HoverImages, ImageNames)
{
    EXPECT_EQ(imageNameOf("Btn_Confirm2_3"), "Img_Confirm2_3");
    EXPECT_EQ(imageNameOf("Key11"), "Img_Key11");
    EXPECT_EQ(buttonImages("Btn_Switch_"),
              (QStringList{"Img_Switch_1", "Img_Switch_2", "Img_Switch_3", "Img_Switch_4", "Img_Switch_5"}));
    EXPECT_EQ(copyNumberOf("Btn_Lang3_4", "Btn_Lang3_"), 4);
    EXPECT_EQ(copyNumberOf("Btn_Lang3_4", "Btn_Lang2_"), std::nullopt);
}

} // namespace
} // namespace vkm
