/*
 * Maps the page buttons' selections to page groups, profile modes, button labels and picture
 * images. It also decides what a page button press does and which profile a stored status byte
 * names. Every lookup walks the static PageSelections array in order and returns the first match,
 * so the selection pointers and references it hands out stay valid for the program's lifetime.
 * PageNavigation keeps one such pointer as the current selection, starting at the first entry.
 * That pointer decides which page group is shown, apart from the no-device case.
 */
#include "shell/page_navigation.h"

#include "shell/hover_images.h"

namespace vkm {
namespace {

constexpr std::uint8_t ProfileBitsMask = 0x0F;

} // namespace

const std::array<PageSelection, PageSelectionCount>& pageSelections()
{
    return PageSelections;
}

const PageSelection* pageSelectionOfNumber(int number)
{
    // Numbers are 1-based: 1 gives index 0, while 0 or PageSelectionCount + 1 gives null.
    if (number < 1 || number > PageSelectionCount)
        return nullptr;
    return &PageSelections[static_cast<std::size_t>(number - 1)];
}

QString pageButtonLabelStem(const PageSelection& selection)
{
    return QStringLiteral("Btn_%1_").arg(QLatin1String(selection.stem));
}

const PageSelection* pageSelectionOfButton(const QString& labelName)
{
    for (const PageSelection& selection : PageSelections) {
        // Selections are tried in array order, so the first one whose label stem copyNumberOf
        // accepts for this label wins.
        if (copyNumberOf(labelName, pageButtonLabelStem(selection)))
            return &selection;
    }
    return nullptr;
}

const PageSelection& pageSelectionOfMode(ProfileMode mode)
{
    for (const PageSelection& selection : PageSelections)
        if (selection.mode == mode)
            return selection;
    // Reached only if no selection carries the mode; the first selection is returned instead of
    // failing.
    return PageSelections[0]; // every mode has its button
}

const PageSelection* pageSelectionOfGroup(PageGroup group)
{
    for (const PageSelection& selection : PageSelections)
        if (selection.group == group)
            return &selection;
    return nullptr;
}

PageBar pageBar(PageGroup group)
{
    return pageDescription(group).bar;
}

QStringList currentPageButtonImages(const PageSelection& selection)
{
    if (!selection.onBar())
        return {};
    return buttonImages(pageButtonLabelStem(selection));
}

QString pageGroupName(PageGroup group)
{
    return QStringLiteral("gbPage%1").arg(groupNumber(group));
}

QString pagePictureImage(PageGroup group)
{
    // The description's picture is a C string whose first character is zero when the page has
    // none.
    if (!*pageDescription(group).picture)
        return {};
    return QStringLiteral("Img_P%1").arg(groupNumber(group));
}

QString pagePicture(PageGroup group, int setNumber)
{
    // replace, not arg, is used so every "%1" in the description gets the set number and nothing
    // else is interpreted.
    return QString::fromLatin1(pageDescription(group).picture).replace(QLatin1String("%1"), QString::number(setNumber));
}

void PageNavigation::selectProfile(int profile)
{
    // The profile index is cast straight to the enum: 0, 1 and 2 are Office, Game and Third.
    select(pageSelectionOfMode(static_cast<ProfileMode>(profile)));
}

std::optional<PageGroup> PageNavigation::pageToShow(bool noDeviceMark) const
{
    // The no-device mark wins over whatever selection is current.
    if (noDeviceMark)
        return PageGroup::Keys;
    if (!selected_->onBar())
        return std::nullopt;
    return selected_->group;
}

PagePress pageButtonPress(const PagePressState& state, bool profileModeButton)
{
    if (!state.handlesValid)
        return PagePress::ShowDeviceMissing;
    // Invalid handles are checked first, so ShowDeviceMissing wins even while the no-device mark
    // is set.
    if (state.noDeviceMark || (profileModeButton && state.writeSuppressed))
        return PagePress::Ignore;
    return PagePress::Proceed;
}

std::optional<ProfileMode> profileOfStatusByte(std::uint8_t statusByte)
{
    // Only the low four bits count: 0xF1 gives 1, which is Game, while 0xFF gives 0x0F, which
    // names none.
    switch (statusByte & ProfileBitsMask) {
    case 0:
        return ProfileMode::Office;
    case 1:
        return ProfileMode::Game;
    case 2:
        return ProfileMode::Third;
    default:
        return std::nullopt;
    }
}

std::optional<ProfileMode> reportedProfile(MemoryType memoryType, const std::function<std::uint8_t()>& readStatusByte)
{
    // For any other memory type readStatusByte is never called, and the byte 0 names Office.
    const std::uint8_t statusByte = memoryType == MemoryType::I2C ? readStatusByte() : std::uint8_t{0};
    return profileOfStatusByte(statusByte);
}

} // namespace vkm
