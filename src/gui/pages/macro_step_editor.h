#pragma once

#include "gui/image_pair.h"
#include "gui/pages/command_panel.h"
#include "image/write_result.h"
#include "macros/macro_library.h"

#include <QObject>
#include <QStringList>
#include <functional>

class QLabel;

namespace vkm {

class DelayChoice;
class MacroInsertPanel;
class MacroValuePrompt;
class PanelList;
class RecordingController;
struct MacroPanelLook;
struct PageFrame;

// The rows of the macro shown (LB_macro) and what changes them: the row panel (edit, insert, delete), the
// insert panel, and recording with its delay options. The rows of a library macro are compiled into its slot
// after each change; a mouse macro's rows are only shown.
class MacroStepEditor : public QObject {
    Q_OBJECT
public:
    // `chosenSlot` tells the library slot chosen on the page, or -1.
    MacroStepEditor(QWidget* page, PageFrame& frame, MacroLibrary& library, MacroValuePrompt& prompt,
                    std::function<int()> chosenSlot);
    ~MacroStepEditor() override;

    PanelList* list() const { return rows_; }
    bool recording() const;
    // The record button's place, for what stands beside it.
    QRect recordButtonGeometry() const;
    // A click on `button` while recording is not recorded: it stops the recording or belongs to the page.
    void ignoreClicksOn(CaptionLabel* button);

    // The rows of the library macro chosen (none when none is).
    void showLibraryMacro();
    // The rows of a mouse macro.
    void showMouseMacro(const QStringList& script);
    // No rows.
    void clear();
    void hideMenu() { menu_.hide(); }
    void applyLayoutAndLanguage(const MacroPanelLook& look);

signals:
    // The page's context panels close.
    void menusHideRequested();
    // While recording or inserting, the macro lists and the New button take no clicks.
    void othersLocked(bool locked);
    void resultReady(const WriteResult& result);
    // Why a click did nothing, for the status line.
    void statusTold(const QString& text);

private:
    void menuRequested(const QPoint& position);
    void showRows(int selectRow);
    void settle(const WriteResult& result, int selectRow);
    void editRowClicked();
    void deleteRowClicked();

    // The insert panel (macro_step_editor_insert.cpp).
    void insertClicked();
    void insertOkClicked();
    void insertCancelClicked();
    void closeInsertPanel(int selectRow);
    void lockForInsert(bool locked);
    void setDelayOptionsVisible(bool visible);
    void insertRecordClicked();
    void stopInsertRecording();

    // Recording.
    void recordClicked();
    void startRecording();
    void stopRecording();
    void lockForRecording(bool locked);

    PageFrame& frame_;
    MacroLibrary& library_;
    MacroValuePrompt& prompt_;
    std::function<int()> chosenSlot_;
    RecordingController* recording_;
    PanelList* rows_; // LB_macro
    ImagePair recordButton_;
    QLabel* delayTitle_;            // lbl_DelayTime
    DelayChoice* delays_;           // the recording's delay options and Edt_Delay
    QLabel* hint_;                  // lbl_RecordHint
    CommandPanel menu_;             // Pnl_DevContent
    MacroInsertPanel* insertPanel_; // Gb_Insert
    int insertRow_ = -1;            // the row the insert panel works next to
    bool insertRecording_ = false;

    QStringList script_; // mmo_macro
};

} // namespace vkm
