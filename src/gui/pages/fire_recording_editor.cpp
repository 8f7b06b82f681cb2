/*
 * Builds the fire recording editor's widgets on the page and keeps its name list, row list and
 * working script in step. Each name item carries its record index, and selectedRecord reads it
 * back only from a selected current item, so -1 means no record. Choosing a name recomputes that
 * record's length, rebuilds script_ from it and redraws the rows. Edits change script_ and then go
 * through store, which encodes the script back into the record. The editor starts hidden, and only
 * setShown reveals it.
 */
#include "gui/pages/fire_recording_editor.h"

#include "gui/recording_controller.h"

#include "fire/fire_area.h"
#include "fire/fire_record.h"
#include "fire/fire_script.h"
#include "gui/delay_choice.h"
#include "gui/pages/fire_insert_panel.h"
#include "gui/pages/list_panels.h"
#include "gui/pages/macro_panel_look.h"
#include "gui/pages/macro_row_delegate.h"
#include "gui/pages/page_frame.h"
#include "gui/skin.h"
#include "macros/field_rules.h"

#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace vkm {

namespace {
// Each name item keeps its record index under this role, so a name's place in the list need not
// match its record.
constexpr int RecordRole = Qt::UserRole + 2;

// Where the editor stands on the page: the name list, the rows beside it, then the record button and the
// delay options (or the insert panel in their place).
constexpr QRect NamesArea(24, 76, 207, 114); // under the window's title bar and its mark
constexpr QRect RowsArea(24, 196, 207, 250);
constexpr QPoint RecordAt(24, 452);
// The insert panel is moved to this same point, so lockForInsert hides the delay group while the
// panel is open.
constexpr QPoint DelayAt(24, 486);
constexpr QRect DelayFieldArea(122, 32, 50, 20); // in the delay box, clear of its border and its picture
} // namespace

// The name panel has one command, rename; the row panel has delete and insert.
FireRecordingEditor::FireRecordingEditor(QWidget* page, PageFrame& frame, FireMacros& fire)
    : QObject(page), page_(page), frame_(frame), fire_(fire),
      namePanel_(page, QStringLiteral("Pnl_DevFireMacro"),
                 {{"Btn_NewFireName", "Str402", [this] { renameClicked(); }}}),
      rowPanel_(page, QStringLiteral("Pnl_DevFireContent"),
                {{"Btn_FireDel", "Str408", [this] { deleteClicked(); }},
                 {"Btn_FireInsert", "Str409", [this] { insertClicked(); }}})
{
    names_ = new PanelList(page_, QStringLiteral("LB_FireMacroName"));
    rows_ = new PanelList(page_, QStringLiteral("LB_FireMacro"));
    rows_->setItemDelegate(new MacroRowDelegate(rows_));
    // In both lists, a press below the items clears the row selection, and a right click opens the
    // matching command panel.
    for (PanelList* list : {names_, rows_}) {
        connect(list, &PanelList::blankPressed, this, &FireRecordingEditor::listBlankPressed);
        connect(list, &QListWidget::customContextMenuRequested, this,
                [this, list](const QPoint& position) { listMenuRequested(list, position); });
    }
    // Clicking a name loads its record into the rows; clicking a row only closes any open panel.
    connect(names_, &QListWidget::itemClicked, this, [this] {
        hidePanels();
        showRecord();
    });
    connect(rows_, &QListWidget::itemClicked, this, &FireRecordingEditor::hidePanels);
    recording_ = new RecordingController(this);
    // Each placed line redraws the rows. A stop asked for by the controller goes through
    // stopRecording, so the controls unlock and the script is stored.
    connect(recording_, &RecordingController::linePlaced, this, &FireRecordingEditor::showRows);
    connect(recording_, &RecordingController::stopRequested, this, &FireRecordingEditor::stopRecording);
    recordButton_ = ImagePair::create(page, QStringLiteral("Img_FireStart"), QStringLiteral("Btn_FireStart"),
                                      QStringLiteral("MacroS_01"));
    lightMacroButtonOnHover(recordButton_);
    recording_->ignoreClicksOn(recordButton_.caption);
    connect(recordButton_.caption, &CaptionLabel::clicked, this, &FireRecordingEditor::recordClicked);

    delayGroup_ = new QWidget(page);
    delayGroup_->setObjectName(QStringLiteral("GB_FireDelay"));
    delayBackground_ = new QLabel(delayGroup_);
    delayBackground_->setObjectName(QStringLiteral("Img_FireDelay"));
    showSkinPicture(delayBackground_, QStringLiteral("InsertDelayBase"));
    delayBackground_->adjustSize();
    // The group takes the picture's size so that the options placed later sit on it.
    delayGroup_->resize(delayBackground_->size());
    delays_ = new DelayChoice(delayGroup_, QStringLiteral("LED_"), {"FireRecDelay", "FireDelayTime", "FireNoDelay"},
                              QStringLiteral("Edt_FireDelay"));

    insertPanel_ = new FireInsertPanel(page);
    connect(insertPanel_, &FireInsertPanel::okClicked, this, &FireRecordingEditor::insertOkClicked);
    connect(insertPanel_, &FireInsertPanel::cancelClicked, this, &FireRecordingEditor::insertCancelClicked);
    // Hiding also runs lockForInsert(false). Since names_ was just hidden, the delay group stays
    // hidden too.
    setShown(false);
}

FireRecordingEditor::~FireRecordingEditor() = default;

void FireRecordingEditor::applyLayoutAndLanguage()
{
    const LayoutSection& section = frame_.layout.section();
    const QString fontName = frame_.fontName();
    const MacroPanelLook look = MacroPanelLook::forFireRecords(frame_);
    names_->setGeometry(NamesArea);
    rows_->setGeometry(RowsArea);
    for (QListWidget* list : {names_, rows_}) {
        list->setFont(look.font);
        list->setStyleSheet(look.listStyle);
    }
    namePanel_.applyLook(look, frame_);
    rowPanel_.applyLook(look, frame_);

    recordButton_.place(RecordAt.x(), RecordAt.y());
    // The caption follows the recording state, so a relayout during recording keeps the stop text.
    recordButton_.caption->setText(
        frame_.text(recording_->recording() ? QStringLiteral("Str401") : QStringLiteral("Str400")));
    frame_.layout.styleCaption(recordButton_.caption, 'J', fontName);
    recordButton_.caption->setAlignment(Qt::AlignCenter);
    delayGroup_->move(DelayAt);
    delays_->placeOptions({8, 8}, 24, frame_.layout, 'J', fontName,
                          [this](const QString& key) { return frame_.text(key); });
    delays_->field()->setGeometry(DelayFieldArea);
    delays_->field()->setFont(look.font);
    insertPanel_->move(DelayAt);
    insertPanel_->applyLayoutAndLanguage(frame_.layout, section, fontName,
                                         [this](const QString& key) { return frame_.text(key); });
}

void FireRecordingEditor::setShown(bool shown)
{
    // Hiding during a recording stops it first, which stores what was recorded so far.
    if (!shown && recording_->recording())
        stopRecording();
    for (QWidget* control : std::initializer_list<QWidget*>{names_, rows_, delayGroup_})
        control->setVisible(shown);
    recordButton_.setVisible(shown);
    hidePanels();
    insertPanel_->hide();
    if (!shown)
        lockForInsert(false);
}

void FireRecordingEditor::refresh()
{
    names_->clear();
    for (const FireNameItem& item : listedFireMacroNames(fire_)) {
        auto* entry = new QListWidgetItem(item.name, names_);
        entry->setData(RecordRole, item.record);
    }
    // With no name selected, selectedRecord is -1 and the rows come up empty.
    script_.clear();
    showRows(-1);
}

void FireRecordingEditor::hidePanels()
{
    namePanel_.hide();
    rowPanel_.hide();
}

int FireRecordingEditor::selectedRecord() const
{
    const QListWidgetItem* item = names_->currentItem();
    // A current item that is not selected counts as no record.
    return item && item->isSelected() ? item->data(RecordRole).toInt() : -1;
}

void FireRecordingEditor::showRecord()
{
    hidePanels();
    script_.clear();
    const int record = selectedRecord();
    if (record >= 0) {
        const auto r = std::size_t(record);
        // The recomputed length is written back before the script is built. A length of 0 or 1
        // leaves script_ empty, so no rows are shown.
        fire_.lengths[r] = fireRecordLength(fire_.records[r], fire_.lengths[r]);
        if (fire_.lengths[r] > 1)
            script_ = fireRecordScript(fire_.records[r], fire_.lengths[r]);
    }
    showRows(-1);
}

void FireRecordingEditor::showRows(int selectRow)
{
    showEventRows(rows_, script_, selectRow);
}

// The script into the record; a script that no longer fits leaves the record as it was and is shown
// again from it.
void FireRecordingEditor::store(int selectRow)
{
    const int record = selectedRecord();
    // Without a chosen record, nothing is stored and the rows are not redrawn.
    if (record < 0)
        return;
    const auto r = std::size_t(record);
    const WriteResult result = storeFireScript(script_, fire_.records[r], fire_.lengths[r]);
    // On failure, script_ is rebuilt from the unchanged record so the rows show what was kept, and
    // the result is reported. Success emits nothing.
    if (!result.done()) {
        script_ = fireRecordScript(fire_.records[r], fire_.lengths[r]);
        emit resultReady(result);
    }
    showRows(selectRow);
}

void FireRecordingEditor::listBlankPressed()
{
    hidePanels();
    // A press on blank space in either list clears the row selection and puts focus on the rows.
    rows_->clearSelection();
    rows_->setFocus();
}

void FireRecordingEditor::listMenuRequested(QListWidget* list, const QPoint& position)
{
    hidePanels();
    if (list == names_)
        showRecord(); // a right click chooses the record under the pointer as a left click does
    const bool rowChosen = rows_->chosenRow() >= 0;
    // The name list always gets the name panel. The row list gets the row panel only when a record
    // and a row are chosen and no insert is open; otherwise no panel shows.
    CommandPanel* panel = list == names_                                                   ? &namePanel_
                          : selectedRecord() >= 0 && rowChosen && insertPanel_->isHidden() ? &rowPanel_
                                                                                           : nullptr;
    if (panel)
        panel->showAt(list->viewport()->mapToGlobal(position));
}

} // namespace vkm
