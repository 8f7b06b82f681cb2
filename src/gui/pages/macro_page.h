#pragma once

#include "device/memory_commands.h"
#include "editor/app_state.h"
#include "gui/image_pair.h"
#include "gui/macro_value_dialog.h"
#include "gui/pages/page.h"
#include "gui/pages/panel_titles.h"

class QFrame;
class QListWidget;

namespace vkm {

class DelayChoice;
class MacroInsertPanel;
class PanelList;
class RecordingController;

// Page 4: the PC macro list (the library), the mouse macro list (the onboard macros), the event rows of
// the macro shown, recording with its delay options, and the context panels of the three lists.
class MacroPage : public Page {
    Q_OBJECT
public:
    MacroPage(PageFrame& frame, AppState& state, MemoryCommands& memory, QWidget* parent);
    ~MacroPage() override;

    void refreshFromImage() override;

signals:
    // The fire macro button was clicked: the host opens the fire page.
    void firePageRequested();

protected:
    void applyOwnLayoutAndLanguage() override;

private:
    void hidePanels();

    // What the lists tell: a click on an item, a right click (at a viewport position), a press below the items.
    void connectList(PanelList* list);
    void listClicked(QListWidget* list);
    void listMenuRequested(QListWidget* list, const QPoint& position);
    void listBlankPressed(QListWidget* list);

    // The lists and the rows.
    void refillLibraryList(int select = -1);
    void refillMouseList();
    void showLibraryMacro();
    void showMouseMacro();
    void showScript(int selectRow);
    int selectedSlot() const;

    // The commands of the panels.
    void openValueDialog(MacroValueDialog::Kind kind, const std::function<void(const QString&, const QString&)>& apply);
    void newMacroClicked();
    void renameClicked();
    void deleteLibraryMacroClicked();
    void exportClicked(bool one);
    void importClicked(bool one);
    void addToMouseClicked();
    void deleteMouseMacroClicked();
    void editRowClicked();
    void deleteRowClicked();
    void settle(const WriteResult& result, int selectRow);

    // The insert panel.
    void insertClicked();
    void insertOkClicked();
    void insertCancelClicked();
    void closeInsertPanel(int selectRow);
    void lockForInsert(bool locked);

    // Recording.
    void recordClicked();
    void startRecording();
    void stopRecording();
    void insertRecordClicked();
    void stopInsertRecording();
    void setDelayOptionsVisible(bool visible);

    AppState& state_;
    MemoryCommands& memory_;
    PanelList* libraryList_ = nullptr; // LB_PCMacroName
    PanelList* mouseList_ = nullptr;   // LB_MacroName
    PanelList* rows_ = nullptr;        // LB_macro
    QFrame* libraryPanel_ = nullptr;   // Pnl_PCMacro
    QFrame* mousePanel_ = nullptr;     // Pnl_DevMacro
    QFrame* rowPanel_ = nullptr;       // Pnl_DevContent
    ImagePair newButton_;
    ImagePair recordButton_;
    ImagePair fireButton_;         // Btn_OpenFirePage: the way to the fire page
    QLabel* delayTitle_ = nullptr; // lbl_DelayTime
    PanelTitles listTitles_{this,
                            {{"lbl_PCMacroTitle", "Str963", "PCMacroName", {12, -35}},
                             {"lbl_MseMacroTitle", "Str964", "MseMacroName", {12, -35}},
                             {"lbl_MacroContentTitle", "Str965", "MacroContent", {12, -35}}}};
    DelayChoice* delays_ = nullptr;           // the recording's delay options and Edt_Delay
    QLabel* hint_ = nullptr;                  // lbl_RecordHint
    QWidget* dialogOverlay_ = nullptr;        // Disable_All_4_1
    MacroInsertPanel* insertPanel_ = nullptr; // Gb_Insert
    int insertRow_ = -1;                      // the row the insert panel works next to
    bool insertRecording_ = false;

    QStringList script_; // mmo_macro
    RecordingController* recording_ = nullptr;
};

} // namespace vkm
