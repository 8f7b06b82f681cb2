// The fire recording editor's commands: recording with its delay options, rename, delete and insert.
#include "gui/pages/fire_recording_editor.h"

#include "fire/fire_area.h"
#include "fire/fire_script.h"
#include "gui/delay_choice.h"
#include "gui/macro_value_dialog.h"
#include "gui/pages/fire_insert_panel.h"
#include "gui/pages/list_panels.h"
#include "gui/pages/page_frame.h"
#include "gui/recording_controller.h"

#include <QLineEdit>
#include <QListWidget>

namespace vkm {

void FireRecordingEditor::recordClicked()
{
    recordButton_.setPicture(QStringLiteral("MacroS_03"));
    // The pressed look is set on every click. The same button starts or stops the recording,
    // depending on the controller's state.
    recording_->recording() ? stopRecording() : startRecording();
}

void FireRecordingEditor::startRecording()
{
    const int record = selectedRecord();
    // Without a chosen record, the click only leaves the pressed picture.
    if (record < 0)
        return;
    hidePanels();
    script_.clear();
    showRows(-1);
    // The record is zeroed before recording, so it holds nothing old if the recording is stopped
    // early or trimmed.
    fire_.records[std::size_t(record)].fill(0);
    recording_->start(script_, fireRecordingSetup(delays_->options()));
    recordButton_.caption->setText(frame_.text(QStringLiteral("Str401")));
    // The lists and delay options stay disabled until stopRecording.
    names_->setEnabled(false);
    rows_->setEnabled(false);
    delayGroup_->setEnabled(false);
}

void FireRecordingEditor::stopRecording()
{
    // This guard makes a second call a no-op, for example from setShown after a stop has already
    // been requested.
    if (!recording_->recording())
        return;
    recording_->stop();
    recordButton_.caption->setText(frame_.text(QStringLiteral("Str400")));
    names_->setEnabled(true);
    rows_->setEnabled(true);
    delayGroup_->setEnabled(true);
    // An empty recording still stores one line, the delay-mode line for the chosen options.
    if (script_.isEmpty())
        script_.append(macro::delayModeLine(delays_->options()));
    // If the recording overflowed, trimFireScript is skipped. The overflow flag is cleared so the
    // next recording starts fresh.
    const bool full = recording_->overflowed() || trimFireScript(script_);
    recording_->clearOverflow();
    store(rows_->count() - 1);
    if (full)
        emit resultReady(WriteResult::refusedWithKey(macro::LengthMessageKey));
}

void FireRecordingEditor::renameClicked()
{
    hidePanels();
    const int record = selectedRecord();
    if (record < 0)
        return;
    auto* dialog =
        new MacroValueDialog(MacroValueDialog::Kind::Name, page_->window(), frame_.table(), frame_.layout.section());
    // The record index is taken when the dialog opens. Because refresh clears the selection, the
    // same row is chosen again afterwards.
    connect(dialog, &MacroValueDialog::confirmed, this, [this, record](const QString& name) {
        const WriteResult result = renameFireMacro(fire_, record, name);
        if (!result.done())
            return emit resultReady(result);
        const int row = names_->currentRow();
        refresh();
        names_->setCurrentRow(row);
    });
    dialog->show();
}

void FireRecordingEditor::deleteClicked()
{
    hidePanels();
    const macro::RowChange change = deleteFireRow(script_, rows_->currentRow());
    if (!change.result.done()) {
        emit resultReady(change.result);
        return;
    }
    store(change.selectRow);
}

void FireRecordingEditor::lockForInsert(bool locked)
{
    names_->setEnabled(!locked);
    recordButton_.caption->setEnabled(!locked);
    delayGroup_->setVisible(!locked && names_->isVisible());
}

void FireRecordingEditor::insertClicked()
{
    hidePanels();
    insertRow_ = rows_->currentRow();
    // The top visible row is remembered so that Cancel can scroll back to it.
    insertTopRow_ = rows_->indexAt(QPoint(1, 1)).row();
    lockForInsert(true);
    insertPanel_->open();
}

void FireRecordingEditor::insertOkClicked()
{
    insertPanel_->hide();
    lockForInsert(false);
    const macro::RowChange change = insertFireRow(script_, insertRow_, insertPanel_->kind(), insertPanel_->value());
    if (!change.result.done()) {
        // A Skipped outcome redraws the rows without any message.
        if (change.result.outcome != WriteResult::Outcome::Skipped)
            emit resultReady(change.result);
        showRows(insertRow_);
        return;
    }
    store(change.selectRow);
}

void FireRecordingEditor::insertCancelClicked()
{
    insertPanel_->hide();
    lockForInsert(false);
    // The record is reloaded, then the old scroll position and row are restored only if they still
    // lie within the rows.
    showRecord();
    if (insertTopRow_ >= 0 && insertTopRow_ < rows_->count())
        rows_->scrollToItem(rows_->item(insertTopRow_), QAbstractItemView::PositionAtTop);
    if (insertRow_ >= 0 && insertRow_ < rows_->count())
        rows_->setCurrentRow(insertRow_);
}

} // namespace vkm
