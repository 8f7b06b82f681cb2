/*
 * Holds the script of the macro shown (a name line, then one event line per row) and keeps the
 * rows list in step with it. Rows are edited through a context menu and the shared value prompt,
 * and new events are added by recording. Each change to a library macro goes through settle, which
 * compiles script_ into the chosen slot. If the edit or the compile fails, settle puts back what
 * the slot stores, then redraws and emits the result. The chosen slot comes from the callback on
 * every use. With no slot, the menu does not open and recording refuses, and a recording locks the
 * other panels through othersLocked until it stops.
 */
#include "gui/pages/macro_step_editor.h"

#include "gui/delay_choice.h"
#include "gui/pages/list_panels.h"
#include "gui/pages/macro_insert_panel.h"
#include "gui/pages/macro_panel_look.h"
#include "gui/pages/macro_row_delegate.h"
#include "gui/pages/macro_value_prompt.h"
#include "gui/pages/page_frame.h"
#include "gui/recording_controller.h"
#include "macros/event_lines.h"
#include "macros/library_edits.h"
#include "macros/script_editing.h"

#include <QLabel>
#include <QLineEdit>

namespace vkm {

MacroStepEditor::MacroStepEditor(QWidget* page, PageFrame& frame, MacroLibrary& library, MacroValuePrompt& prompt,
                                 std::function<int()> chosenSlot)
    : QObject(page), frame_(frame), library_(library), prompt_(prompt), chosenSlot_(std::move(chosenSlot)),
      recording_(new RecordingController(this)), rows_(new PanelList(page, QStringLiteral("LB_macro"))),
      recordButton_(ImagePair::create(page, QStringLiteral("Img_Start"), QStringLiteral("Btn_Start"),
                                      QStringLiteral("MacroS_01"))),
      delayTitle_(new QLabel(page)),
      delays_(new DelayChoice(page, QStringLiteral("Img_"), {"RecDelay", "DelayTime", "NoDelay"},
                              QStringLiteral("Edt_Delay"))),
      hint_(new QLabel(page)), menu_(page, QStringLiteral("Pnl_DevContent"),
                                     {{"Btn_Edit", "Str435", [this] { editRowClicked(); }},
                                      {"Btn_Insert", "Str409", [this] { insertClicked(); }},
                                      {"Btn_Del", "Str408", [this] { deleteRowClicked(); }}}),
      insertPanel_(new MacroInsertPanel(page))
{
    // The delegate is parented to the list and draws each row's event picture.
    rows_->setItemDelegate(new MacroRowDelegate(rows_));
    // Pressing blank space clears the row choice and hides menus.
    connect(rows_, &PanelList::blankPressed, this, [this] {
        rows_->clearChoice();
        emit menusHideRequested();
    });
    connect(rows_, &QListWidget::itemClicked, this, &MacroStepEditor::menusHideRequested);
    connect(rows_, &QListWidget::customContextMenuRequested, this, &MacroStepEditor::menuRequested);

    // The recorder reports the row to select as each line is placed, so the rows follow the
    // recording live.
    connect(recording_, &RecordingController::linePlaced, this, &MacroStepEditor::showRows);
    // A stop request ends whichever recording is running: the inserted one or the whole-macro one.
    connect(recording_, &RecordingController::stopRequested, this,
            [this] { insertRecording_ ? stopInsertRecording() : stopRecording(); });
    lightMacroButtonOnHover(recordButton_);
    recording_->ignoreClicksOn(recordButton_.caption);
    connect(recordButton_.caption, &CaptionLabel::clicked, this, &MacroStepEditor::recordClicked);

    delayTitle_->setObjectName(QStringLiteral("lbl_DelayTime"));
    hint_->setObjectName(QStringLiteral("lbl_RecordHint"));
    connect(recording_, &RecordingController::windowCaptureOnly, this,
            [this] { hint_->setText(frame_.text(QStringLiteral("Str804"))); });

    connect(insertPanel_, &MacroInsertPanel::okClicked, this, &MacroStepEditor::insertOkClicked);
    connect(insertPanel_, &MacroInsertPanel::cancelClicked, this, &MacroStepEditor::insertCancelClicked);
    connect(insertPanel_, &MacroInsertPanel::recordClicked, this, &MacroStepEditor::insertRecordClicked);
    // The insert panel's record button is looked up by object name, so it is added to the
    // recorder's ignore list only if a child with that name exists.
    recording_->ignoreClicksOn(insertPanel_->findChild<CaptionLabel*>(QStringLiteral("Btn_InsertStart")));
}

MacroStepEditor::~MacroStepEditor() = default;

bool MacroStepEditor::recording() const
{
    return recording_->recording();
}

QRect MacroStepEditor::recordButtonGeometry() const
{
    return recordButton_.image->geometry();
}

void MacroStepEditor::ignoreClicksOn(CaptionLabel* button)
{
    recording_->ignoreClicksOn(button);
}

void MacroStepEditor::applyLayoutAndLanguage(const MacroPanelLook& look)
{
    const LayoutSection& section = frame_.layout.section();
    const QString fontName = frame_.fontName();
    placeMacroList(rows_, section, QStringLiteral("MacroContent"), look);
    menu_.applyLook(look, frame_);

    const QPoint startAt = section.position(QStringLiteral("BtnStart"));
    recordButton_.place(startAt.x(), startAt.y());
    // The caption follows the recording state, so a layout or language change during a recording
    // keeps the stop text.
    recordButton_.caption->setText(
        frame_.text(recording_->recording() ? QStringLiteral("Str401") : QStringLiteral("Str400")));
    frame_.layout.styleCaption(recordButton_.caption, 'F', fontName);
    recordButton_.caption->setAlignment(Qt::AlignCenter);

    delayTitle_->setText(frame_.text(QStringLiteral("Str417")));
    frame_.layout.styleCaption(delayTitle_, 'F', fontName);
    delayTitle_->adjustSize();
    delayTitle_->move(section.position(QStringLiteral("DelayTime")));
    const QPoint optionAt = section.position(QStringLiteral("RecDelay"));
    // Delay options are stacked RecDelay_H apart, 24 px by default.
    const int step = section.integer(QStringLiteral("RecDelay_H"), 24);
    delays_->placeOptions(optionAt, step, frame_.layout, 'F', fontName,
                          [this](const QString& key) { return frame_.text(key); });
    const QPoint fieldAt = section.position(QStringLiteral("DelayEdit"));
    delays_->field()->setGeometry(fieldAt.x(), fieldAt.y(), 60, 20);
    delays_->field()->setFont(look.font);
    // The hint stands under the New button.
    const QPoint newAt = section.position(QStringLiteral("BtnNew"));
    // The hint sits 36 px below the New button's layout position, in a fixed 440 by 20 box.
    hint_->setGeometry(newAt.x(), newAt.y() + 36, 440, 20);
    frame_.layout.styleCaption(hint_, 'F', fontName);
    insertPanel_->applyLayoutAndLanguage(frame_.layout, section, fontName,
                                         [this](const QString& key) { return frame_.text(key); });
}

void MacroStepEditor::menuRequested(const QPoint& position)
{
    emit menusHideRequested();
    // The menu needs a chosen row and a chosen library slot, and it stays shut while the insert
    // panel is open.
    if (rows_->chosenRow() < 0 || chosenSlot_() < 0 || !insertPanel_->isHidden())
        return;
    // The end of a repeat has nothing to edit.
    menu_.button("Btn_Edit")
        ->setEnabled(macro::lineType(script_.value(rows_->currentRow() + 1)) != macro::LineType::RepeatEnd);
    menu_.showAt(rows_->viewport()->mapToGlobal(position));
}

void MacroStepEditor::showRows(int selectRow)
{
    showEventRows(rows_, script_, selectRow);
}

void MacroStepEditor::showLibraryMacro()
{
    const int slot = chosenSlot_();
    // With no slot chosen the rows are emptied.
    script_ = slot < 0 ? QStringList() : slotScript(library_.entries[std::size_t(slot)]);
    showRows(-1);
}

void MacroStepEditor::showMouseMacro(const QStringList& script)
{
    script_ = script;
    showRows(-1);
}

void MacroStepEditor::clear()
{
    script_.clear();
    showRows(-1);
}

void MacroStepEditor::settle(const WriteResult& result, int selectRow)
{
    const int slot = chosenSlot_();
    WriteResult saved = result;
    // Only a successful edit on a library slot is compiled. With no slot, script_ keeps the edit
    // and the incoming result is emitted as is.
    if (result.done() && slot >= 0)
        saved = compileScriptIntoSlot(library_, std::size_t(slot), script_);
    // A skipped edit or a failed compile reloads script_ from the slot, dropping any partial
    // change to the rows.
    if (!saved.done() && slot >= 0)
        script_ = slotScript(library_.entries[std::size_t(slot)]); // back to what is stored
    showRows(selectRow);
    emit resultReady(saved);
}

void MacroStepEditor::editRowClicked()
{
    emit menusHideRequested();
    const int row = rows_->currentRow();
    const macro::LineType type = macro::lineType(script_.value(row + 1));
    using Kind = MacroValueDialog::Kind;
    // edit turns a row-editing function into a prompt callback. The row is captured when the menu
    // is used, and the function's bool becomes ok or skipped for settle.
    const auto edit = [this, row](bool (*apply)(QStringList&, int, const QString&, const QString&)) {
        return [this, row, apply](const QString& first, const QString& second) {
            settle(apply(script_, row, first, second) ? WriteResult::ok() : WriteResult::skipped(), row);
        };
    };
    switch (type) {
    case macro::LineType::Press:
    case macro::LineType::Release:
        return prompt_.ask(Kind::Key, edit([](QStringList& s, int r, const QString& name, const QString& usage) {
                               // The second value is hex, so "1A" gives 26. An unparsable value
                               // gives 0.
                               return macro::editKeyRow(s, r, name, std::uint8_t(usage.toUInt(nullptr, 16)));
                           }));
    case macro::LineType::Delay:
        return prompt_.ask(Kind::Delay, edit([](QStringList& s, int r, const QString& ms, const QString&) {
                               return macro::editDelayRow(s, r, ms.toInt());
                           }));
    case macro::LineType::Move:
        return prompt_.ask(Kind::Move, edit([](QStringList& s, int r, const QString& x, const QString& y) {
                               return macro::editMoveRow(s, r, x.toInt(), y.toInt());
                           }));
    case macro::LineType::RepeatStart:
        return prompt_.ask(Kind::Repeat, edit([](QStringList& s, int r, const QString& count, const QString&) {
                               return macro::editRepeatRow(s, r, count.toInt());
                           }));
    // Repeat ends and unknown lines have no prompt. The menu already disables Edit for a repeat
    // end.
    default:
        return;
    }
}

void MacroStepEditor::deleteRowClicked()
{
    emit menusHideRequested();
    // deleteRow returns both the result and the row to select afterwards.
    const macro::RowChange change = macro::deleteRow(script_, rows_->currentRow());
    settle(change.result, change.selectRow);
}

void MacroStepEditor::recordClicked()
{
    recording_->recording() ? stopRecording() : startRecording();
}

void MacroStepEditor::startRecording()
{
    if (chosenSlot_() < 0) {
        emit statusTold(frame_.text(QStringLiteral("Str939"))); // "Choose a macro in the list before recording."
        return;
    }
    // The rows are emptied before the recorder starts on script_.
    clear();
    macro::MacroRecorder::Setup setup;
    setup.delays = delays_->options();
    // The None delay mode becomes noDelayAnywhere. The chosen delay options are passed in either
    // case.
    setup.noDelayAnywhere = delays_->mode() == macro::DelayMode::None;
    recording_->start(script_, setup);
    recordButton_.caption->setText(frame_.text(QStringLiteral("Str401")));
    lockForRecording(true);
}

void MacroStepEditor::stopRecording()
{
    // A second stop, or a stop with no recording running, does nothing.
    if (!recording_->recording())
        return;
    recording_->stop();
    recordButton_.caption->setText(frame_.text(QStringLiteral("Str400")));
    lockForRecording(false);
    recording_->clearOverflow();
    // The last row is selected, and the recorded script is compiled into the chosen slot through
    // settle.
    settle(WriteResult::ok(), rows_->count() - 1);
}

void MacroStepEditor::lockForRecording(bool locked)
{
    // The page handles othersLocked by locking the library panel and disabling the mouse list. The
    // delay options are disabled here for the same span.
    emit othersLocked(locked);
    delays_->setOptionsEnabled(!locked);
}

} // namespace vkm
