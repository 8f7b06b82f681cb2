#pragma once

#include "shell/page_descriptions.h"

#include <QString>
#include <array>

namespace vkm {

// The buttons that exist once on each of the five ordinary pages ("Btn_<stem>_<copy>" over
// "Img_<stem>_<copy>"): their layout key, start picture, caption key and caption font group.
struct BarButton {
    const char* stem = "";      // "Main" for Btn_Main_k / Img_Main_k
    const char* layoutKey = ""; // "Btn_B1": its _Enable, _X, _Y keys; empty for the web button ([org] keys)
    const char* startPicture = "";
    const char* captionKey = ""; // language key of its caption; empty: no caption
    char fontGroup = 0;          // 'A' or 'B': Size_ and Color_ of that group; 0 for none
};

// The window's own buttons, before the page buttons.
inline constexpr std::array<BarButton, 6> WindowBarButtons{{
    {"Confirm1", "Btn_A2", "BtnS_01", "Str001", 'A'},
    {"Confirm2", "Btn_A3", "BtnS_01", "Str002", 'A'},
    {"Confirm3", "Btn_A5", "BtnS_01", "Str016", 'A'},
    {"Exit1", "Btn_A4", "ExitS_01", "", 0},
    {"Exit2", "Btn_A6", "BtnS_01", "Str003", 'A'},
    {"Mini", "Btn_A7", "MiniS_01", "", 0},
}};
// The file, language and web buttons, after the page buttons.
inline constexpr std::array<BarButton, 6> FileAndSetBarButtons{{
    {"Save", "Btn_B6", "SetS_01", "Str009", 'B'},
    {"Load", "Btn_B7", "SetS_01", "Str010", 'B'},
    {"Lang1", "Btn_B8", "SetS_03", "Str011", 'B'},
    {"Lang2", "Btn_B9", "SetS_01", "Str012", 'B'},
    {"Lang3", "Btn_B10", "SetS_01", "Str013", 'B'},
    {"Web", "", "WebS_01", "", 0},
}};

constexpr std::size_t pageButtonsOnBar()
{
    std::size_t count = 0;
    for (const PageSelection& selection : PageSelections)
        if (selection.onBar())
            ++count;
    return count;
}

// Every bar button: the window's own, one for each page button on the bar (from the page descriptions; the
// first selection's in the chosen look), then the file, language and web buttons.
constexpr auto makeBarButtons()
{
    std::array<BarButton, WindowBarButtons.size() + pageButtonsOnBar() + FileAndSetBarButtons.size()> buttons{};
    std::size_t next = 0;
    for (const BarButton& button : WindowBarButtons)
        buttons[next++] = button;
    for (const PageSelection& selection : PageSelections)
        if (selection.onBar())
            buttons[next++] = {selection.stem, selection.layoutKey, selection.number == 1 ? "SetS_03" : "SetS_01",
                               selection.captionKey, 'B'};
    for (const BarButton& button : FileAndSetBarButtons)
        buttons[next++] = button;
    return buttons;
}
inline constexpr auto BarButtons = makeBarButtons();

// The language key of `stem`'s caption; empty for a stem without one.
inline QString barCaptionKey(const QString& stem)
{
    for (const BarButton& button : BarButtons)
        if (stem == QLatin1String(button.stem))
            return QLatin1String(button.captionKey);
    return {};
}

inline QString barCaptionName(const char* stem, int copy)
{
    return QStringLiteral("Btn_%1_%2").arg(QLatin1String(stem)).arg(copy);
}
inline QString barImageName(const char* stem, int copy)
{
    return QStringLiteral("Img_%1_%2").arg(QLatin1String(stem)).arg(copy);
}

} // namespace vkm
