#include "shell/page_navigation.h"

#include "shell/hover_images.h"

namespace vkm {
namespace {

constexpr std::array<PageSelection, PageSelectionCount> Selections{{
    {1, PageGroup::Keys, "Main", "Str004", "", ProfileMode::Office},
    {2, PageGroup::Keys, "Switch", "Str005", "", ProfileMode::Game},
    {3, PageGroup::Keys, "Fixed", "Str006", "", ProfileMode::Third},
    {4, PageGroup::Advanced, "Adv", "Str007", "", std::nullopt},
    {5, PageGroup::Lighting, "Breath", "Str008", "", std::nullopt},
    {6, PageGroup::Macros, "Macro", "Str014", "", std::nullopt},
    {7, PageGroup::Update, "Update", "Str015", "", std::nullopt},
    {8, PageGroup::Engineering, "Engineer", "", "Engineer", std::nullopt},
}};

constexpr std::uint8_t ProfileBitsMask = 0x0F;

} // namespace

const std::array<PageSelection, PageSelectionCount>& pageSelections()
{
    return Selections;
}

const PageSelection* pageSelectionOfNumber(int number)
{
    if (number < 1 || number > PageSelectionCount)
        return nullptr;
    return &Selections[static_cast<std::size_t>(number - 1)];
}

QString pageButtonLabelStem(const PageSelection& selection)
{
    return QStringLiteral("Btn_%1_").arg(QLatin1String(selection.stem));
}

const PageSelection* pageSelectionOfButton(const QString& labelName)
{
    for (const PageSelection& selection : Selections) {
        if (copyNumberOf(labelName, pageButtonLabelStem(selection)))
            return &selection;
    }
    return nullptr;
}

const PageSelection& pageSelectionOfMode(ProfileMode mode)
{
    return Selections[static_cast<std::size_t>(mode)];
}

const PageSelection* pageSelectionOfGroup(PageGroup group)
{
    for (const PageSelection& selection : Selections)
        if (selection.group == group)
            return &selection;
    return nullptr;
}

PageBar pageBar(PageGroup group)
{
    switch (group) {
    case PageGroup::Fire:
        return PageBar::WindowOnly;
    case PageGroup::Engineering:
        return PageBar::None;
    case PageGroup::Keys:
    case PageGroup::Advanced:
    case PageGroup::Lighting:
    case PageGroup::Macros:
    case PageGroup::Update:
        break;
    }
    return PageBar::All;
}

QStringList currentPageButtonImages(const PageSelection& selection)
{
    if (selection.group == PageGroup::Engineering)
        return {};
    return buttonImages(pageButtonLabelStem(selection));
}

QString pageGroupName(PageGroup group)
{
    return QStringLiteral("gbPage%1").arg(groupNumber(group));
}

QString pagePictureImage(PageGroup group)
{
    if (group == PageGroup::Engineering)
        return {};
    return QStringLiteral("Img_P%1").arg(groupNumber(group));
}

QString pagePicture(PageGroup group, int setNumber)
{
    switch (group) {
    case PageGroup::Update:
        return QStringLiteral("Update");
    case PageGroup::Fire:
        return QStringLiteral("L%1_Back5").arg(setNumber);
    case PageGroup::Engineering:
        return {};
    case PageGroup::Keys:
    case PageGroup::Advanced:
    case PageGroup::Lighting:
    case PageGroup::Macros:
        break;
    }
    return QStringLiteral("L%1_Back%2").arg(setNumber).arg(groupNumber(group));
}

void PageNavigation::selectProfile(int profile)
{
    select(pageSelectionOfMode(static_cast<ProfileMode>(profile)));
}

std::optional<PageGroup> PageNavigation::pageToShow(bool noDeviceMark) const
{
    if (noDeviceMark)
        return PageGroup::Keys;
    if (selected_->group == PageGroup::Engineering)
        return std::nullopt;
    return selected_->group;
}

PagePress pageButtonPress(const PagePressState& state, bool profileModeButton)
{
    if (!state.handlesValid)
        return PagePress::ShowDeviceMissing;
    if (state.noDeviceMark || (profileModeButton && state.writeSuppressed))
        return PagePress::Ignore;
    return PagePress::Proceed;
}

std::optional<ProfileMode> profileOfStatusByte(std::uint8_t statusByte)
{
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
    const std::uint8_t statusByte = memoryType == MemoryType::I2C ? readStatusByte() : std::uint8_t{0};
    return profileOfStatusByte(statusByte);
}

} // namespace vkm
