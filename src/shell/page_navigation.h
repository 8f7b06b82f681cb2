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

// The main window's page groups gbPage1..gbPage7: 1 keys, 2 advanced, 3 lighting, 4 macros, 5 update,
// 6 fire macros (opened from the key menu), 7 engineering. Exactly one is visible at a time.
inline constexpr int PageGroupCount = 7;
inline constexpr int KeyPage = 1;
inline constexpr int FirePage = 6;
inline constexpr int EngineeringPage = 7;

// One of the eight hidden radio buttons rb_1..rb_8 that hold the page selection, with the page button
// (five copies: pageButton + 1..5) that selects it. rb_1..rb_3 also name the profile of the key page.
struct PageSelection {
    int radio = 0;                   // n of rb_n
    int group = 0;                   // page group shown for it
    const char* pageButton = "";     // caption label stem, "Btn_Main_"
    const char* captionKey = "";     // language key of the button's caption; empty for a fixed caption
    const char* fixedCaption = "";   // caption that does not come from the language table
    std::optional<ProfileMode> mode; // the profile mode buttons
};

inline constexpr int PageSelectionCount = 8;
const std::array<PageSelection, PageSelectionCount>& pageSelections();
// The selection of rb_<radio>, or null outside 1..8.
const PageSelection* pageSelectionOfRadio(int radio);
// The selection whose page button has the copy `labelName` ("Btn_Adv_4"), or null.
const PageSelection* pageSelectionOfButton(const QString& labelName);
const PageSelection& pageSelectionOfMode(ProfileMode mode);

// The five images that show the chosen look for the checked rb_<checkedRadio> (after a page button's hover
// ends); none for the engineering page, whose button keeps the unchosen look, or an unknown selection.
QStringList currentPageButtonImages(int checkedRadio);

QString pageGroupName(int group);   // "gbPage<group>"
QString radioButtonName(int radio); // "rb_<radio>"
// The image that shows a page group's picture ("Img_P<group>"); empty for the engineering page.
QString pagePictureImage(int group);
// The picture of a page group in set `setNumber`: L<n>_Back1..4 for pages 1..4, the fixed "Update" for
// page 5, L<n>_Back5 for the fire page; empty for the engineering page.
QString pagePicture(int group, int setNumber);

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

// The page group to show for the checked radio button rb_<checkedRadio>: page 1 while the no-device mark is
// set; empty (nothing changes) for rb_8 or when no known radio button is checked.
std::optional<int> pageForSelection(int checkedRadio, bool noDeviceMark);

// The profile named by a stored profile status byte: its low four bits 0, 1 or 2; anything else (a failed
// read gives 0xFF) names none.
std::optional<ProfileMode> profileOfStatusByte(std::uint8_t statusByte);
// The profile the mouse reports as current. Only an I2C stored image is read (through `readStatusByte`);
// any other memory type counts as a status byte of 0.
std::optional<ProfileMode> reportedProfile(MemoryType memoryType, const std::function<std::uint8_t()>& readStatusByte);

} // namespace vkm
