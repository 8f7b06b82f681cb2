#pragma once

#include "base/result.h"
#include "gui/image_pair.h"
#include "gui/pages/command_panel.h"
#include "image/write_result.h"
#include "macros/macro_library.h"

#include <QObject>

namespace vkm {

class MacroValuePrompt;
class PanelList;
struct MacroPanelLook;
struct PageFrame;

// The PC macro list (LB_PCMacroName, the library) with its New button and its context panel: new, rename
// and delete, export and import of macro files, and adding the chosen macro to the mouse.
class MacroLibraryPanel : public QObject {
    Q_OBJECT
public:
    MacroLibraryPanel(QWidget* page, PageFrame& frame, MacroLibrary& library, MacroValuePrompt& prompt);

    PanelList* list() const { return list_; }
    CaptionLabel* newButton() const { return newButton_.caption; }
    // The library slot chosen in the list, or -1.
    int chosenSlot() const;
    // The list again from the library, with row `select` chosen when there is one.
    void refill(int select = -1);
    // While recording or inserting, the list and the New button take no clicks.
    void setLocked(bool locked);
    void hideMenu() { menu_.hide(); }
    void applyLayoutAndLanguage(const MacroPanelLook& look);

signals:
    // The list was pressed, on an item or below them.
    void pressed();
    // The page's context panels close.
    void menusHideRequested();
    // A macro was clicked: its rows are shown.
    void macroChosen();
    // The rows shown belong to no macro any more.
    void rowsDropped();
    void addToMouseRequested(const MacroSlot& macro);
    void resultReady(const WriteResult& result);
    // A file command's outcome, with what the status line says when it is done.
    void resultToTell(const WriteResult& result, const QString& doneText);

private:
    void menuRequested(const QPoint& position);
    void newMacroClicked();
    void renameClicked();
    void deleteClicked();
    void exportClicked(bool one);
    void importClicked(bool one);
    void addToMouseClicked();
    void tellFileOutcome(const Result<>& outcome, const QString& doneText = QString());

    PageFrame& frame_;
    MacroLibrary& library_;
    MacroValuePrompt& prompt_;
    PanelList* list_; // LB_PCMacroName
    ImagePair newButton_;
    CommandPanel menu_; // Pnl_PCMacro
};

} // namespace vkm
