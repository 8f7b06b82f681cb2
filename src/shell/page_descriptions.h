#pragma once

#include "shell/profile_mode.h"

#include <array>
#include <cstddef>
#include <optional>

namespace vkm {

// The main window's page groups gbPage1..gbPage7. Exactly one is visible at a time.
enum class PageGroup {
    Keys = 1,    // the twelve buttons of the profile chosen
    Advanced,    // DPI levels, fire keys, report rate, pointer
    Lighting,    // LED modes, speed and colours
    Macros,      // the macro library and the mouse's macros
    Update,      // patch code
    Fire,        // fire macros, opened from the key menu or the macro page
    Engineering, // every field of the image, opened from the keyboard
};
inline constexpr int PageGroupCount = 7;
// n of gbPage<n>, Img_P<n>, Img_Base_<n>: the number in the page's object names.
constexpr int groupNumber(PageGroup group)
{
    return static_cast<int>(group);
}
constexpr std::size_t groupIndex(PageGroup group)
{
    return static_cast<std::size_t>(group) - 1;
}
constexpr PageGroup groupOfIndex(std::size_t index)
{
    return static_cast<PageGroup>(index + 1);
}

// The button bar a page carries: every button (the five ordinary pages, which also have the overlay that
// blocks them), only the window's own buttons (the fire page), or none (the engineering page has its own row).
enum class PageBar { None, All, WindowOnly };

// A page button (five copies on the bar: Btn_<stem>_1..5 over Img_<stem>_1..5) and the selection it makes.
struct PageButton {
    const char* stem = nullptr;      // "Main" for Btn_Main_<copy>
    const char* layoutKey = "";      // "Btn_B1": its _Enable, _X, _Y keys; empty: not on the bar
    const char* captionKey = "";     // language key of the caption; empty for a fixed caption
    const char* fixedCaption = "";   // caption that does not come from the language table
    std::optional<ProfileMode> mode; // the profile mode buttons of the key page
};
inline constexpr std::size_t MaxPageButtons = 3;

// What identifies a page without widgets: its group (and so its object names), the bar it carries, its
// picture and the page buttons that select it. The window's side (how the page is built) is its row in
// gui/pages/page_table.cpp, keyed by the same group.
struct PageDescription {
    PageGroup group;
    PageBar bar = PageBar::All;
    // The picture Img_P<n> shows; "%1" stands for the language set; empty: the page has no picture.
    const char* picture = "";
    std::array<PageButton, MaxPageButtons> buttons{}; // the first without a stem ends the list
};

// A page button on the bar.
constexpr PageButton pageButtonOnBar(const char* stem, const char* layoutKey, const char* captionKey,
                                     std::optional<ProfileMode> mode = std::nullopt)
{
    return {stem, layoutKey, captionKey, "", mode};
}

// One row per page group, in group order; the page buttons in the order of their selections.
inline constexpr std::array<PageDescription, PageGroupCount> PageDescriptions{{
    {PageGroup::Keys,
     PageBar::All,
     "L%1_Back1",
     {pageButtonOnBar("Main", "Btn_B1", "Str004", ProfileMode::Office),
      pageButtonOnBar("Switch", "Btn_B2", "Str005", ProfileMode::Game),
      pageButtonOnBar("Fixed", "Btn_B3", "Str006", ProfileMode::Third)}},
    {PageGroup::Advanced, PageBar::All, "L%1_Back2", {pageButtonOnBar("Adv", "Btn_B4", "Str007")}},
    {PageGroup::Lighting, PageBar::All, "L%1_Back3", {pageButtonOnBar("Breath", "Btn_B5", "Str008")}},
    {PageGroup::Macros, PageBar::All, "L%1_Back4", {pageButtonOnBar("Macro", "Btn_B11", "Str014")}},
    {PageGroup::Update, PageBar::All, "Update", {pageButtonOnBar("Update", "Btn_B12", "Str015")}},
    // Opened from the key menu and the macro page; no page button selects it.
    {PageGroup::Fire, PageBar::WindowOnly, "L%1_Back5", {}},
    // Reached from the keyboard: its button, with a fixed caption, is only on the page's own row.
    {PageGroup::Engineering, PageBar::None, "", {PageButton{"Engineer", "", "", "Engineer", std::nullopt}}},
}};

constexpr bool describedInGroupOrder()
{
    for (std::size_t i = 0; i < PageDescriptions.size(); ++i)
        if (PageDescriptions[i].group != groupOfIndex(i))
            return false;
    return true;
}
static_assert(describedInGroupOrder(), "one row per page group, in group order");

constexpr const PageDescription& pageDescription(PageGroup group)
{
    return PageDescriptions[groupIndex(group)];
}

// One of the selections the page buttons make, numbered in table order from 1. The first three also name
// the profile of the key page.
struct PageSelection : PageButton {
    int number = 0;
    PageGroup group = PageGroup::Keys;

    // The button is on the bar; a selection whose button is not is made from the keyboard.
    constexpr bool onBar() const { return *layoutKey != '\0'; }
};

constexpr int countPageButtons()
{
    int count = 0;
    for (const PageDescription& page : PageDescriptions)
        for (const PageButton& button : page.buttons)
            if (button.stem)
                ++count;
    return count;
}
inline constexpr int PageSelectionCount = countPageButtons();

constexpr std::array<PageSelection, PageSelectionCount> makePageSelections()
{
    std::array<PageSelection, PageSelectionCount> selections{};
    std::size_t next = 0;
    for (const PageDescription& page : PageDescriptions) {
        for (const PageButton& button : page.buttons) {
            if (!button.stem)
                break;
            PageSelection& selection = selections[next];
            static_cast<PageButton&>(selection) = button;
            selection.number = static_cast<int>(next) + 1;
            selection.group = page.group;
            ++next;
        }
    }
    return selections;
}
inline constexpr std::array<PageSelection, PageSelectionCount> PageSelections = makePageSelections();

} // namespace vkm
