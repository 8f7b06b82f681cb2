#pragma once

#include "device/memory_type.h"
#include "shell/page_descriptions.h"
#include "shell/profile_mode.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace vkm {

// The page buttons' selections, in the order of PageDescriptions.
const std::array<PageSelection, PageSelectionCount>& pageSelections();
// The selection numbered `number`, or null outside 1..PageSelectionCount.
const PageSelection* pageSelectionOfNumber(int number);
// The selection whose page button has the copy `labelName` ("Btn_Adv_4"), or null.
const PageSelection* pageSelectionOfButton(const QString& labelName);
const PageSelection& pageSelectionOfMode(ProfileMode mode);
// The selection that shows `group` (the first profile's for the key page), or null for the fire page, which
// no page button selects.
const PageSelection* pageSelectionOfGroup(PageGroup group);
// The caption label stem of a selection's page button: "Btn_Main_".
QString pageButtonLabelStem(const PageSelection& selection);

// The five images that show the chosen look for `selection` (after a page button's hover ends); none for a
// button that is not on the bar (the engineering page's), which keeps the unchosen look.
QStringList currentPageButtonImages(const PageSelection& selection);

PageBar pageBar(PageGroup group); // as the page's description says

QString pageGroupName(PageGroup group); // "gbPage<n>"
// The image that shows a page group's picture ("Img_P<n>"); empty for a page without a picture.
QString pagePictureImage(PageGroup group);
// The picture of a page group in set `setNumber`, as its description names it; empty for a page without one.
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
    // The page group to show: the key page while the no-device mark is set; none (nothing changes) for a page
    // reached from the keyboard (the engineering page), which is shown on its own.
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
