#pragma once

#include "device/memory_commands.h"
#include "editor/app_state.h"
#include "gui/image_pair.h"
#include "gui/pages/page.h"
#include "gui/pages/panel_titles.h"

namespace vkm {

class MacroLibraryPanel;
class MacroStepEditor;
class MacroValuePrompt;
class MouseMacroPanel;

// Page 4: the PC macro list (the library), the mouse macro list (the onboard macros) and the rows of the
// macro shown with recording, each a panel of its own; the page lays them out, keeps one macro chosen at a
// time and passes on what they tell the window.
class MacroPage : public Page {
    Q_OBJECT
public:
    MacroPage(PageFrame& frame, AppState& state, MemoryCommands& memory, QWidget* parent);

    void refreshFromImage() override;

protected:
    void applyOwnLayoutAndLanguage() override;

private:
    void connectPanels();
    void hideMenus();

    MacroValuePrompt* prompt_;
    MacroLibraryPanel* library_;
    MouseMacroPanel* mouse_;
    MacroStepEditor* steps_;
    ImagePair fireButton_; // Btn_OpenFirePage: the way to the fire page
    PanelTitles listTitles_{this,
                            {{"lbl_PCMacroTitle", "Str963", "PCMacroName", {12, -35}},
                             {"lbl_MseMacroTitle", "Str964", "MseMacroName", {12, -35}},
                             {"lbl_MacroContentTitle", "Str965", "MacroContent", {12, -35}}}};
};

} // namespace vkm
