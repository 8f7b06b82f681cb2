#include "shell/page_navigation.h"

#include "shell/hover_images.h"

namespace vkm {
namespace {

constexpr std::array<PageSelection, PageSelectionCount> Selections{{
    {1, KeyPage, "Btn_Main_", "Str004", "", ProfileMode::Office},
    {2, KeyPage, "Btn_Switch_", "Str005", "", ProfileMode::Game},
    {3, KeyPage, "Btn_Fixed_", "Str006", "", ProfileMode::Third},
    {4, 2, "Btn_Adv_", "Str007", "", std::nullopt},
    {5, 3, "Btn_Breath_", "Str008", "", std::nullopt},
    {6, 4, "Btn_Macro_", "Str014", "", std::nullopt},
    {7, 5, "Btn_Update_", "Str015", "", std::nullopt},
    {8, EngineeringPage, "Btn_Engineer_", "", "Engineer", std::nullopt},
}};

constexpr int UpdatePage = 5;
constexpr std::uint8_t ProfileBitsMask = 0x0F;

} // namespace

const std::array<PageSelection, PageSelectionCount>& pageSelections()
{
    return Selections;
}

const PageSelection* pageSelectionOfRadio(int radio)
{
    if (radio < 1 || radio > PageSelectionCount)
        return nullptr;
    return &Selections[static_cast<std::size_t>(radio - 1)];
}

const PageSelection* pageSelectionOfButton(const QString& labelName)
{
    for (const PageSelection& selection : Selections) {
        if (copyNumberOf(labelName, QString::fromLatin1(selection.pageButton)))
            return &selection;
    }
    return nullptr;
}

const PageSelection& pageSelectionOfMode(ProfileMode mode)
{
    return Selections[static_cast<std::size_t>(mode)];
}

QStringList currentPageButtonImages(int checkedRadio)
{
    const PageSelection* selection = pageSelectionOfRadio(checkedRadio);
    if (!selection || selection->group == EngineeringPage)
        return {};
    return buttonImages(QString::fromLatin1(selection->pageButton));
}

QString pageGroupName(int group)
{
    return QStringLiteral("gbPage%1").arg(group);
}

QString radioButtonName(int radio)
{
    return QStringLiteral("rb_%1").arg(radio);
}

QString pagePictureImage(int group)
{
    if (group < 1 || group >= EngineeringPage)
        return {};
    return QStringLiteral("Img_P%1").arg(group);
}

QString pagePicture(int group, int setNumber)
{
    if (group == UpdatePage)
        return QStringLiteral("Update");
    if (group == FirePage)
        return QStringLiteral("L%1_Back5").arg(setNumber);
    if (group >= 1 && group < UpdatePage)
        return QStringLiteral("L%1_Back%2").arg(setNumber).arg(group);
    return {};
}

PagePress pageButtonPress(const PagePressState& state, bool profileModeButton)
{
    if (!state.handlesValid)
        return PagePress::ShowDeviceMissing;
    if (state.noDeviceMark || (profileModeButton && state.writeSuppressed))
        return PagePress::Ignore;
    return PagePress::Proceed;
}

std::optional<int> pageForSelection(int checkedRadio, bool noDeviceMark)
{
    if (noDeviceMark)
        return KeyPage;
    const PageSelection* selection = pageSelectionOfRadio(checkedRadio);
    if (!selection || selection->group == EngineeringPage)
        return std::nullopt;
    return selection->group;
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
