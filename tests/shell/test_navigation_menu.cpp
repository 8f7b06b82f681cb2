/*
 * Checks where a key menu opens and which key a control name addresses. pictureViewMenuPosition
 * anchors the menu on a label and moves it back when it would reach the window's right or bottom
 * edge. gridViewMenuPosition places the menu above a button, using the page, group and button
 * offsets. pictureViewTarget and gridViewTarget parse control names into a MenuTarget, and
 * gridGroupName maps a target number to its group box.
 */
#include "shell/menu_placement.h"

#include <gtest/gtest.h>

namespace vkm {
namespace {

// The anchor is the label's middle, using integer halves: 100 + 97/2 = 148 and 50 + 27/2 = 63.
// Past the limit the menu shifts back by its own size. With a left of 743 the anchor is 791, and
// 791 - 190 = 601. With a left of 742 the anchor 790 stays. Likewise a top of 403 gives 416 - 170
// = 246, while a top of 402 keeps 415.
TEST(MenuPlacement, PictureViewOpensRightAndDownUnlessItWouldReachTheEdge)
{
    struct Case {
        const char* name;
        QRect label;
        QSize menu;
        QSize window;
        QPoint position;
    };
    const Case cases[] = {
        {"room on both sides", {100, 50, 97, 27}, {190, 170}, {1030, 600}, {148, 63}},
        {"too close to the right edge", {900, 50, 97, 27}, {190, 170}, {1030, 600}, {758, 63}},
        {"reaching the right edge exactly", {743, 50, 97, 27}, {190, 170}, {1030, 600}, {601, 63}},
        {"one pixel short of the right edge", {742, 50, 97, 27}, {190, 170}, {1030, 600}, {790, 63}},
        {"reaching the bottom edge exactly", {100, 403, 97, 27}, {190, 170}, {1030, 600}, {148, 246}},
        {"one pixel short of the bottom edge", {100, 402, 97, 27}, {190, 170}, {1030, 600}, {148, 415}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictureViewMenuPosition(c.label, c.menu, c.window), c.position) << c.name;
}

// Worked from the formula below: 40 + 30 + 60 - 170 + 38 = -2 for the profile rows, and 40 + 300 +
// 20 - 170 + 38 = 228 for the combo rows. A negative top is kept as it is. The left also varies
// with the target number, as the rows show.
TEST(MenuPlacement, GridViewOpensAboveTheButton)
{
    struct Case {
        const char* name;
        int target;
        QRect button;
        QRect group;
        QSize menu;
        QPoint position;
    };
    const QRect page(20, 40, 800, 500);
    const Case cases[] = {
        // top = page top + group top + button top - menu height + 38
        {"profile button, room on the right", 105, {100, 60, 80, 22}, {10, 30, 780, 120}, {190, 170}, {110, -2}},
        {"profile button near the right edge", 212, {650, 60, 80, 22}, {10, 30, 780, 120}, {190, 170}, {550, -2}},
        {"button reaching the page edge exactly", 312, {610, 60, 80, 22}, {10, 30, 780, 120}, {190, 170}, {620, -2}},
        {"combo slot counts the group's left", 3, {100, 20, 80, 22}, {400, 300, 380, 80}, {190, 170}, {510, 228}},
        {"combo slot passing the edge", 9, {300, 20, 80, 22}, {400, 300, 380, 80}, {190, 170}, {600, 228}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gridViewMenuPosition(c.target, c.button, c.group, page, c.menu), c.position) << c.name;
}

// Picture names "KeyN" give number N, or -1 when no number follows. Grid names "btn_KeyNNN" give
// the number as written. "btn_ComboKeyNNN" sets the combo flag and reads "001" as 1. A grid name
// whose number can't be read falls to the combo form with -1. In these cases the hundreds digit
// picks gbProfile1 to gbProfile3, while 1, 9 and -1 map to gbComboKey.
TEST(MenuPlacement, TargetsFromControlNames)
{
    struct Case {
        const char* name;
        bool grid;
        MenuTarget target;
        const char* group;
    };
    const Case cases[] = {
        {"Key1", false, {1, MenuView::Picture, false}, nullptr},
        {"Key12", false, {12, MenuView::Picture, false}, nullptr},
        {"KeyX", false, {-1, MenuView::Picture, false}, nullptr},
        {"Key", false, {-1, MenuView::Picture, false}, nullptr},
        {"btn_Key101", true, {101, MenuView::Grid, false}, "gbProfile1"},
        {"btn_Key212", true, {212, MenuView::Grid, false}, "gbProfile2"},
        {"btn_Key301", true, {301, MenuView::Grid, false}, "gbProfile3"},
        {"btn_ComboKey001", true, {1, MenuView::Grid, true}, "gbComboKey"},
        {"btn_ComboKey009", true, {9, MenuView::Grid, true}, "gbComboKey"},
        {"btn_KeyABC", true, {-1, MenuView::Grid, true}, "gbComboKey"},
    };
    for (const Case& c : cases) {
        const MenuTarget target = c.grid ? gridViewTarget(c.name) : pictureViewTarget(c.name);
        EXPECT_EQ(target, c.target) << c.name;
        // Only grid cases name a group, so picture-view targets skip the group lookup.
        if (c.group) {
            EXPECT_EQ(gridGroupName(target.number), c.group) << c.name;
        }
    }
}

} // namespace
} // namespace vkm
