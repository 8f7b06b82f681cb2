// The insert panel's share of the step editor: opening and closing the panel, its OK and Cancel, and
// insert recording.
#include "gui/delay_choice.h"
#include "gui/pages/list_panels.h"
#include "gui/pages/macro_insert_panel.h"
#include "gui/pages/macro_step_editor.h"
#include "gui/recording_controller.h"
#include "macros/library_edits.h"
#include "macros/script_editing.h"

#include <QLineEdit>

namespace vkm {

// Locking hides the recording's delay options and disables the row list and the record button, and
// othersLocked lets the page lock its macro lists and New button too; unlocking undoes each step
// in the same order.
void MacroStepEditor::lockForInsert(bool locked)
{
    emit othersLocked(locked);
    rows_->setEnabled(!locked);
    recordButton_.caption->setEnabled(!locked);
    setDelayOptionsVisible(!locked);
}

// The delay title, the delay field and the delay choices are shown or hidden together, so they
// never disagree.
void MacroStepEditor::setDelayOptionsVisible(bool visible)
{
    delayTitle_->setVisible(visible);
    delays_->field()->setVisible(visible);
    delays_->setOptionsVisible(visible);
}

void MacroStepEditor::insertClicked()
{
    emit menusHideRequested();
    // insertRow_ is stored before the check, so a refused open still leaves it at the current row
    // (-1 when none). The panel opens only with a library slot chosen and a row selected.
    insertRow_ = rows_->currentRow();
    if (chosenSlot_() < 0 || insertRow_ < 0)
        return;
    lockForInsert(true);
    insertPanel_->open();
}

void MacroStepEditor::insertOkClicked()
{
    const macro::InsertKind kind = insertPanel_->kind();
    if (kind == macro::InsertKind::KeyFront || kind == macro::InsertKind::KeyBack) {
        // The keys are already in the script: only compile them.
        closeInsertPanel(rows_->currentRow());
        return settle(WriteResult::ok(), rows_->currentRow());
    }
    // The slot's current stream length goes to insertRow with the stored row, the kind and the
    // panel's value. The overflow mark is cleared before the outcome is checked, so it is cleared
    // even when the panel stays open.
    const int length = slotStreamLength(library_.entries[std::size_t(chosenSlot_())]);
    const macro::RowChange change = macro::insertRow(script_, insertRow_, kind, insertPanel_->value(), length);
    recording_->clearOverflow();
    if (!change.result.done())
        return emit resultReady(change.result); // the panel stays open for another choice
    closeInsertPanel(change.selectRow);
    settle(change.result, change.selectRow);
}

void MacroStepEditor::insertCancelClicked()
{
    // Memory still holds what the library file holds: showing the slot again drops what insert recording
    // placed in the script.
    const int row = insertRow_;
    showLibraryMacro();
    closeInsertPanel(row);
    // The reloaded slot may have fewer rows than before, so the old row is selected again only
    // while it still exists.
    if (row >= 0 && row < rows_->count())
        rows_->setCurrentRow(row);
}

void MacroStepEditor::closeInsertPanel(int selectRow)
{
    insertPanel_->hide();
    lockForInsert(false);
    recording_->clearOverflow();
    // An out-of-range selectRow, such as -1 from a failed change, leaves the selection as it is.
    if (selectRow >= 0 && selectRow < rows_->count())
        rows_->setCurrentRow(selectRow);
}

void MacroStepEditor::insertRecordClicked()
{
    // A second click while insert recording stops it.
    if (insertRecording_)
        return stopInsertRecording();
    const int slot = chosenSlot_();
    const int row = rows_->currentRow();
    const macro::DelayOptions delays = insertPanel_->delayOptions();
    // noDelay holds when either the editor's delay choice or the insert panel's is None.
    const bool noDelay = delays_->mode() == macro::DelayMode::None || delays.mode == macro::DelayMode::None;
    if (slot < 0 || row < 0 || recording_->overflowed())
        return;
    // used is the slot's stream length minus one; it can go below zero, so the setup clamps it to
    // 0.
    const int used = slotStreamLength(library_.entries[std::size_t(slot)]) - 1;
    if (!macro::insertRecordingFits(used, noDelay))
        return;
    macro::MacroRecorder::Setup setup;
    setup.delays = delays;
    setup.noDelayAnywhere = noDelay;
    setup.bytesUsed = std::max(used, 0);
    // The recording lands at the current row, before or after it as the panel's kind says.
    setup.placement = {true, macro::insertsBefore(insertPanel_->kind()), row};
    insertRecording_ = true;
    recording_->start(script_, setup);
    insertPanel_->setRecording(true);
}

void MacroStepEditor::stopInsertRecording()
{
    // Stopping does nothing unless insert recording runs, so a stray call never stops a normal
    // recording.
    if (!insertRecording_)
        return;
    recording_->stop();
    insertRecording_ = false;
    insertPanel_->setRecording(false);
}

} // namespace vkm
