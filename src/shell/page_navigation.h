#pragma once

#include "device/memory_type.h"
#include "shell/profile_mode.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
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

// One of the eight page selections the page buttons make, with the page button (five copies:
// Btn_<stem>_1..5) that makes it. The first three also name the profile of the key page.
struct PageSelection {
    int number = 0; // 1..8, in the order of the buttons
    PageGroup group = PageGroup::Keys;
    const char* stem = "";           // the page button's stem, "Main" for Btn_Main_<copy>
    const char* captionKey = "";     // language key of the button's caption; empty for a fixed caption
    const char* fixedCaption = "";   // caption that does not come from the language table
    std::optional<ProfileMode> mode; // the profile mode buttons
};

inline constexpr int PageSelectionCount = 8;
const std::array<PageSelection, PageSelectionCount>& pageSelections();
// The selection numbered `number`, or null outside 1..8.
const PageSelection* pageSelectionOfNumber(int number);
// The selection whose page button has the copy `labelName` ("Btn_Adv_4"), or null.
const PageSelection* pageSelectionOfButton(const QString& labelName);
const PageSelection& pageSelectionOfMode(ProfileMode mode);
// The selection that shows `group` (the first profile's for the key page), or null for the fire page, which
// no page button selects.
const PageSelection* pageSelectionOfGroup(PageGroup group);
// The caption label stem of a selection's page button: "Btn_Main_".
QString pageButtonLabelStem(const PageSelection& selection);

// The five images that show the chosen look for `selection` (after a page button's hover ends); none for the
// engineering page, whose button keeps the unchosen look.
QStringList currentPageButtonImages(const PageSelection& selection);

// The button bar a page carries: every button (the five ordinary pages, which also have the overlay that
// blocks them), only the window's own buttons (the fire page), or none (the engineering page has its own row).
enum class PageBar { None, All, WindowOnly };
PageBar pageBar(PageGroup group);

QString pageGroupName(PageGroup group); // "gbPage<n>"
// The image that shows a page group's picture ("Img_P<n>"); empty for the engineering page.
QString pagePictureImage(PageGroup group);
// The picture of a page group in set `setNumber`: L<n>_Back1..4 for the keys, advanced, lighting and macro
// pages, the fixed "Update" for the update page, L<n>_Back5 for the fire page; empty for the engineering page.
QString pagePicture(PageGroup group, int setNumber);

// The page selection the window's page buttons have made, without widgets: which page to show, which
// profile the key page is on, which page button shows the chosen look.
class PageNavigation {
public:
    const PageSelection& selected() const { return *selected_; }
    void select(const PageSelection& selection) { selected_ = &selection; }
    // The key page of profile 0..2.
    void selectProfile(int profile);
    // One of the key page's profile selections is made.
    bool keyPageSelected() const { return selected_->group == PageGroup::Keys; }
    // The page group to show: the key page while the no-device mark is set; none (nothing changes) for the
    // engineering page, which is shown on its own.
    std::optional<PageGroup> pageToShow(bool noDeviceMark) const;

private:
    const PageSelection* selected_ = &pageSelections()[0];
};

// What a page button press does before anything else.
enum class PagePress {
    ShowDeviceMissing, // a device handle is invalid: show the kept Str022 text, change nothing
    Ignore,            // silently nothing
    Proceed,
};
struct PagePressState {
    bool handlesValid = false; // command and data handles both valid
    bool noDeviceMark = true;
    bool writeSuppressed = false;
};
// The profile mode buttons also stay quiet while writes are suppressed (read-back, restoring defaults);
// the other page buttons do not look at that flag.
PagePress pageButtonPress(const PagePressState& state, bool profileModeButton);

// The profile named by a stored profile status byte: its low four bits 0, 1 or 2; anything else (a failed
// read gives 0xFF) names none.
std::optional<ProfileMode> profileOfStatusByte(std::uint8_t statusByte);
// The profile the mouse reports as current. Only an I2C stored image is read (through `readStatusByte`);
// any other memory type counts as a status byte of 0.
std::optional<ProfileMode> reportedProfile(MemoryType memoryType, const std::function<std::uint8_t()>& readStatusByte);

} // namespace vkm
