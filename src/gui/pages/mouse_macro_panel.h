#pragma once

#include "device/memory_commands.h"
#include "editor/app_state.h"
#include "gui/pages/command_panel.h"
#include "image/write_result.h"

#include <QObject>
#include <QStringList>

namespace vkm {

class PanelList;
struct MacroPanelLook;
struct MacroSlot;
struct PageFrame;

// The mouse's macro list (LB_MacroName, the onboard macros) with its context panel, which deletes the macro
// chosen; library macros are added to the mouse here.
class MouseMacroPanel : public QObject {
    Q_OBJECT
public:
    MouseMacroPanel(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory);

    PanelList* list() const { return list_; }
    // A macro is chosen in the list.
    bool macroChosen() const;
    void refill();
    void hideMenu() { menu_.hide(); }
    void applyLayoutAndLanguage(const MacroPanelLook& look);
    // Writes a library macro to the mouse as one exchange; nothing while another exchange runs.
    void addFromLibrary(const MacroSlot& macro);

signals:
    // The list was pressed, on an item or below them.
    void pressed();
    // The page's context panels close.
    void menusHideRequested();
    // A macro was clicked: `script` is what it holds (none for a mouse whose macros are not read back).
    void macroShown(const QStringList& script);
    // The rows shown belong to no macro any more.
    void rowsDropped();
    void resultReady(const WriteResult& result);

private:
    void clicked();
    void menuRequested(const QPoint& position);
    void deleteClicked();

    PageFrame& frame_;
    AppState& state_;
    MemoryCommands& memory_;
    PanelList* list_;   // LB_MacroName
    CommandPanel menu_; // Pnl_DevMacro
};

} // namespace vkm
