#include "gui/pages/macro_page.h"

#include "gui/delay_choice.h"
#include "gui/pages/list_panels.h"
#include "gui/pages/macro_insert_panel.h"
#include "gui/pages/macro_row_delegate.h"
#include "gui/recording_controller.h"
#include "gui/skin.h"
#include "macros/event_lines.h"
#include "macros/field_rules.h"
#include "macros/library_edits.h"
#include "macros/onboard_macro_table.h"
#include "macros/script_editing.h"

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace vkm {

MacroPage::MacroPage(PageFrame& frame, AppState& state, MemoryCommands& memory, QWidget* parent)
    : Page(PageGroup::Macros, frame, parent), state_(state), memory_(memory)
{
    refreshOn(ImageChange::WholeImage);
    recording_ = new RecordingController(this);
    connect(recording_, &RecordingController::linePlaced, this, &MacroPage::showScript);
    connect(recording_, &RecordingController::stopRequested, this,
            [this] { insertRecording_ ? stopInsertRecording() : stopRecording(); });
    libraryList_ = new PanelList(this, QStringLiteral("LB_PCMacroName"));
    mouseList_ = new PanelList(this, QStringLiteral("LB_MacroName"));
    rows_ = new PanelList(this, QStringLiteral("LB_macro"));
    rows_->setItemDelegate(new MacroRowDelegate(rows_));
    for (PanelList* list : {libraryList_, mouseList_, rows_})
        connectList(list);
    newButton_ =
        ImagePair::create(this, QStringLiteral("Img_New"), QStringLiteral("Btn_New"), QStringLiteral("MacroS_01"));
    recordButton_ =
        ImagePair::create(this, QStringLiteral("Img_Start"), QStringLiteral("Btn_Start"), QStringLiteral("MacroS_01"));
    for (const ImagePair& pair : {newButton_, recordButton_}) {
        connect(pair.caption, &CaptionLabel::entered, this, [pair] { pair.setPicture(QStringLiteral("MacroS_02")); });
        connect(pair.caption, &CaptionLabel::left, this, [pair] { pair.setPicture(QStringLiteral("MacroS_01")); });
        recording_->ignoreClicksOn(pair.caption);
    }
    connect(newButton_.caption, &CaptionLabel::clicked, this, &MacroPage::newMacroClicked);
    connect(recordButton_.caption, &CaptionLabel::clicked, this, &MacroPage::recordClicked);
    fireButton_ = ImagePair::create(this, QStringLiteral("Img_OpenFirePage"), QStringLiteral("Btn_OpenFirePage"),
                                    QStringLiteral("MacroS_01"));
    connect(fireButton_.caption, &CaptionLabel::entered, this,
            [this] { fireButton_.setPicture(QStringLiteral("MacroS_02")); });
    connect(fireButton_.caption, &CaptionLabel::left, this,
            [this] { fireButton_.setPicture(QStringLiteral("MacroS_01")); });
    connect(fireButton_.caption, &CaptionLabel::clicked, this, [this] {
        if (!recording_->recording())
            emit firePageRequested();
    });

    delayTitle_ = new QLabel(this);
    delayTitle_->setObjectName(QStringLiteral("lbl_DelayTime"));
    delays_ = new DelayChoice(this, QStringLiteral("Img_"), {"RecDelay", "DelayTime", "NoDelay"},
                              QStringLiteral("Edt_Delay"));
    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("lbl_RecordHint"));
    connect(recording_, &RecordingController::windowCaptureOnly, this,
            [this] { hint_->setText(this->frame().text(QStringLiteral("Str804"))); });

    libraryPanel_ = createContextPanel(this, QStringLiteral("Pnl_PCMacro"),
                                       {"Btn_NewMacro", "Btn_ImportOne", "Btn_Export", "Btn_Import", "Btn_ExportOne",
                                        "Btn_NewName", "Btn_DelPCMacro", "Btn_AddMacro"});
    mousePanel_ = createContextPanel(this, QStringLiteral("Pnl_DevMacro"), {"Btn_DelMacro"});
    rowPanel_ = createContextPanel(this, QStringLiteral("Pnl_DevContent"), {"Btn_Edit", "Btn_Insert", "Btn_Del"});
    const struct {
        const char* name;
        std::function<void()> run;
    } commands[] = {
        {"Btn_NewMacro", [this] { newMacroClicked(); }},
        {"Btn_ImportOne", [this] { importClicked(true); }},
        {"Btn_Export", [this] { exportClicked(false); }},
        {"Btn_Import", [this] { importClicked(false); }},
        {"Btn_ExportOne", [this] { exportClicked(true); }},
        {"Btn_NewName", [this] { renameClicked(); }},
        {"Btn_DelPCMacro", [this] { deleteLibraryMacroClicked(); }},
        {"Btn_AddMacro", [this] { addToMouseClicked(); }},
        {"Btn_DelMacro", [this] { deleteMouseMacroClicked(); }},
        {"Btn_Edit", [this] { editRowClicked(); }},
        {"Btn_Insert", [this] { insertClicked(); }},
        {"Btn_Del", [this] { deleteRowClicked(); }},
    };
    for (const auto& command : commands)
        connect(findChild<CaptionLabel*>(QLatin1String(command.name)), &CaptionLabel::clicked, this, command.run);

    dialogOverlay_ = new QWidget(this);
    dialogOverlay_->setObjectName(QStringLiteral("Disable_All_4_1"));
    dialogOverlay_->hide();

    insertPanel_ = new MacroInsertPanel(this);
    connect(insertPanel_, &MacroInsertPanel::okClicked, this, &MacroPage::insertOkClicked);
    connect(insertPanel_, &MacroInsertPanel::cancelClicked, this, &MacroPage::insertCancelClicked);
    connect(insertPanel_, &MacroInsertPanel::recordClicked, this, &MacroPage::insertRecordClicked);
    recording_->ignoreClicksOn(insertPanel_->findChild<CaptionLabel*>(QStringLiteral("Btn_InsertStart")));
    refillLibraryList();
}

MacroPage::~MacroPage() = default;

void MacroPage::applyOwnLayoutAndLanguage()
{
    const LayoutSection& section = frame().layout.section();
    const QString fontName = frame().fontName();
    const QFont font = frame().layout.fontFor(fontName, section.integer(QStringLiteral("Size_F"), 9));
    const QString text = colourName(section.color(QStringLiteral("Color_F"), {255, 255, 255}));
    const QString listStyle = QStringLiteral("QListWidget { color: %1; background: %2; border: 1px solid %3; }")
                                  .arg(text, colourName(section.color(QStringLiteral("Color_F_LBack"), {31, 31, 31})),
                                       colourName(section.color(QStringLiteral("Color_F_LBorder"), {249, 100, 1})));
    const int itemHeight = section.integer(QStringLiteral("MacroNameHeight"), 20);
    const struct {
        QListWidget* list;
        const char* key;
    } lists[] = {{libraryList_, "PCMacroName"}, {mouseList_, "MseMacroName"}, {rows_, "MacroContent"}};
    for (const auto& l : lists) {
        const QString key = QLatin1String(l.key);
        const QPoint at = section.position(key);
        l.list->setGeometry(at.x(), at.y(), section.integer(key + QStringLiteral("_W"), 200),
                            section.integer(key + QStringLiteral("_H"), 300));
        l.list->setFont(font);
        l.list->setStyleSheet(listStyle + QStringLiteral(" QListWidget::item { height: %1px; }").arg(itemHeight));
    }
    for (QFrame* panel : {libraryPanel_, mousePanel_, rowPanel_}) {
        panel->setStyleSheet(QStringLiteral("QFrame { background: %1; border: 1px solid %2; } QLabel { color: %3; "
                                            "border: none; padding-left: 6px; }")
                                 .arg(colourName(section.color(QStringLiteral("Color_F_LBack"), {31, 31, 31})),
                                      colourName(section.color(QStringLiteral("Color_F_LBorder"), {249, 100, 1})),
                                      text));
        for (CaptionLabel* caption : panel->findChildren<CaptionLabel*>())
            caption->setFont(font);
    }
    const struct {
        const char* name;
        const char* key;
    } captions[] = {{"Btn_NewMacro", "Str432"},   {"Btn_ImportOne", "Str406"}, {"Btn_Export", "Str405"},
                    {"Btn_Import", "Str407"},     {"Btn_ExportOne", "Str404"}, {"Btn_NewName", "Str402"},
                    {"Btn_DelPCMacro", "Str433"}, {"Btn_AddMacro", "Str434"},  {"Btn_DelMacro", "Str433"},
                    {"Btn_Edit", "Str435"},       {"Btn_Insert", "Str409"},    {"Btn_Del", "Str408"}};
    for (const auto& c : captions)
        findChild<CaptionLabel*>(QLatin1String(c.name))->setText(frame().text(QLatin1String(c.key)));
    for (QFrame* panel : {libraryPanel_, mousePanel_, rowPanel_})
        panel->adjustSize();

    const QPoint newAt = section.position(QStringLiteral("BtnNew"));
    newButton_.place(newAt.x(), newAt.y());
    newButton_.caption->setText(frame().text(QStringLiteral("Str432")));
    const QPoint startAt = section.position(QStringLiteral("BtnStart"));
    recordButton_.place(startAt.x(), startAt.y());
    recordButton_.caption->setText(
        frame().text(recording_->recording() ? QStringLiteral("Str401") : QStringLiteral("Str400")));
    // The fire macro button stands right of the record button.
    fireButton_.place(startAt.x() + recordButton_.image->width() + 10, startAt.y());
    fireButton_.caption->setText(frame().text(QStringLiteral("Str890")));
    for (const ImagePair& pair : {newButton_, recordButton_, fireButton_}) {
        frame().layout.styleCaption(pair.caption, 'F', fontName);
        pair.caption->setAlignment(Qt::AlignCenter);
    }

    listTitles_.apply(frame(), 'F');
    delayTitle_->setText(frame().text(QStringLiteral("Str417")));
    frame().layout.styleCaption(delayTitle_, 'F', fontName);
    delayTitle_->adjustSize();
    delayTitle_->move(section.position(QStringLiteral("DelayTime")));
    const QPoint optionAt = section.position(QStringLiteral("RecDelay"));
    const int step = section.integer(QStringLiteral("RecDelay_H"), 24);
    delays_->placeOptions(optionAt, step, frame().layout, 'F', fontName,
                          [this](const QString& key) { return frame().text(key); });
    const QPoint fieldAt = section.position(QStringLiteral("DelayEdit"));
    delays_->field()->setGeometry(fieldAt.x(), fieldAt.y(), 60, 20);
    delays_->field()->setFont(font);
    hint_->setGeometry(newAt.x(), newAt.y() + 36, 440, 20);
    frame().layout.styleCaption(hint_, 'F', fontName);
    dialogOverlay_->setGeometry(rect());
    insertPanel_->applyLayoutAndLanguage(frame().layout, section, fontName,
                                         [this](const QString& key) { return frame().text(key); });
}

void MacroPage::refreshFromImage()
{
    const bool showingMouseMacro = mouseList_->currentItem() && mouseList_->currentItem()->isSelected();
    refillMouseList();
    if (showingMouseMacro) { // the rows of a mouse macro the list no longer holds
        script_.clear();
        showScript(-1);
    }
    refillLibraryList(libraryList_->currentRow());
}

void MacroPage::refillLibraryList(int select)
{
    libraryList_->clear();
    libraryList_->addItems(libraryNames(state_.macroLibrary));
    if (select >= 0 && select < libraryList_->count())
        libraryList_->setCurrentRow(select);
    newButton_.caption->setEnabled(libraryList_->count() < int(LibrarySlotCount));
    findChild<CaptionLabel*>(QStringLiteral("Btn_NewMacro"))->setEnabled(newButton_.caption->isEnabled());
}

void MacroPage::refillMouseList()
{
    mouseList_->clear();
    mouseList_->addItems(macroNames(state_.onboardMacros));
}

int MacroPage::selectedSlot() const
{
    return libraryList_->currentItem() && libraryList_->currentItem()->isSelected() ? libraryList_->currentRow() : -1;
}

void MacroPage::hidePanels()
{
    for (QFrame* panel : {libraryPanel_, mousePanel_, rowPanel_})
        panel->hide();
}

void MacroPage::connectList(PanelList* list)
{
    // One macro is selected on the page at a time.
    const auto clearOther = [this, list] {
        if (list == libraryList_)
            mouseList_->clearSelection();
        if (list == mouseList_)
            libraryList_->clearSelection();
    };
    connect(list, &QListWidget::itemPressed, this, clearOther);
    connect(list, &PanelList::blankPressed, this, clearOther);
    connect(list, &PanelList::blankPressed, this, [this, list] { listBlankPressed(list); });
    connect(list, &QListWidget::itemClicked, this, [this, list] { listClicked(list); });
    connect(list, &QListWidget::customContextMenuRequested, this,
            [this, list](const QPoint& position) { listMenuRequested(list, position); });
}

void MacroPage::listBlankPressed(QListWidget* list)
{
    list->clearSelection();
    list->setCurrentRow(-1);
    hidePanels();
}

void MacroPage::listClicked(QListWidget* list)
{
    hidePanels();
    const bool selected = list->currentItem() && list->currentItem()->isSelected();
    if (selected && list == libraryList_)
        showLibraryMacro();
    if (selected && list == mouseList_)
        showMouseMacro();
}

void MacroPage::listMenuRequested(QListWidget* list, const QPoint& position)
{
    hidePanels();
    // A right click chooses the row under the pointer; below the rows it chooses none.
    if (QListWidgetItem* item = list->itemAt(position))
        list->setCurrentItem(item);
    const QPoint at = list->viewport()->mapToGlobal(position);
    const bool selected = list->currentItem() && list->currentItem()->isSelected();
    if (list == libraryList_) {
        showContextPanel(libraryPanel_, at);
    } else if (selected && list == mouseList_) {
        showContextPanel(mousePanel_, at);
    } else if (selected && list == rows_ && selectedSlot() >= 0 && insertPanel_->isHidden()) {
        findChild<CaptionLabel*>(QStringLiteral("Btn_Edit"))
            ->setEnabled(macro::lineType(script_.value(rows_->currentRow() + 1)) != macro::LineType::RepeatEnd);
        showContextPanel(rowPanel_, at);
    }
}

void MacroPage::showScript(int selectRow)
{
    showEventRows(rows_, script_, selectRow);
}

void MacroPage::showLibraryMacro()
{
    const int slot = selectedSlot();
    script_ = slot < 0 ? QStringList() : slotScript(state_.macroLibrary.entries[std::size_t(slot)]);
    showScript(-1);
}

void MacroPage::showMouseMacro()
{
    script_.clear();
    const int index = mouseList_->currentRow();
    if (state_.mouseMemoryType == MemoryType::I2C && index >= 0 && index < int(OnboardMacroSlots)) {
        const OnboardMacroEntry& entry = state_.onboardMacros.entries[std::size_t(index)];
        if (entry.length > MacroRecordMinLength)
            script_ =
                macro::streamToScript(std::span<const std::uint8_t>(entry.stream).first(entry.length - NameFieldSize));
    }
    showScript(-1);
}

void MacroPage::openValueDialog(MacroValueDialog::Kind kind,
                                const std::function<void(const QString&, const QString&)>& apply)
{
    hidePanels();
    dialogOverlay_->show();
    dialogOverlay_->raise();
    for (QListWidget* list : {libraryList_, mouseList_, rows_})
        list->setEnabled(false);
    auto* dialog = new MacroValueDialog(kind, window(), frame().table(), frame().layout.section());
    connect(dialog, &MacroValueDialog::confirmed, this, apply);
    connect(dialog, &MacroValueDialog::closed, this, [this] {
        dialogOverlay_->hide();
        for (QListWidget* list : {libraryList_, mouseList_, rows_})
            list->setEnabled(true);
    });
    dialog->show();
}

void MacroPage::settle(const WriteResult& result, int selectRow)
{
    const int slot = selectedSlot();
    WriteResult saved = result;
    if (result.done() && slot >= 0)
        saved = compileScriptIntoSlot(state_.macroLibrary, std::size_t(slot), script_);
    if (!saved.done() && slot >= 0)
        script_ = slotScript(state_.macroLibrary.entries[std::size_t(slot)]); // back to what is stored
    showScript(selectRow);
    emit resultReady(saved);
}

void MacroPage::editRowClicked()
{
    const int row = rows_->currentRow();
    const macro::LineType type = macro::lineType(script_.value(row + 1));
    using Kind = MacroValueDialog::Kind;
    const auto edit = [this, row](bool (*apply)(QStringList&, int, const QString&, const QString&)) {
        return [this, row, apply](const QString& first, const QString& second) {
            settle(apply(script_, row, first, second) ? WriteResult::ok() : WriteResult::skipped(), row);
        };
    };
    switch (type) {
    case macro::LineType::Press:
    case macro::LineType::Release:
        return openValueDialog(Kind::Key, edit([](QStringList& s, int r, const QString& name, const QString& usage) {
                                   return macro::editKeyRow(s, r, name, std::uint8_t(usage.toUInt(nullptr, 16)));
                               }));
    case macro::LineType::Delay:
        return openValueDialog(Kind::Delay, edit([](QStringList& s, int r, const QString& ms, const QString&) {
                                   return macro::editDelayRow(s, r, ms.toInt());
                               }));
    case macro::LineType::Move:
        return openValueDialog(Kind::Move, edit([](QStringList& s, int r, const QString& x, const QString& y) {
                                   return macro::editMoveRow(s, r, x.toInt(), y.toInt());
                               }));
    case macro::LineType::RepeatStart:
        return openValueDialog(Kind::Repeat, edit([](QStringList& s, int r, const QString& count, const QString&) {
                                   return macro::editRepeatRow(s, r, count.toInt());
                               }));
    default:
        return hidePanels();
    }
}

void MacroPage::deleteRowClicked()
{
    hidePanels();
    const macro::RowChange change = macro::deleteRow(script_, rows_->currentRow());
    settle(change.result, change.selectRow);
}

void MacroPage::recordClicked()
{
    recording_->recording() ? stopRecording() : startRecording();
}

void MacroPage::startRecording()
{
    if (selectedSlot() < 0) {
        emit statusTold(frame().text(QStringLiteral("Str939"))); // "Choose a macro in the list before recording."
        return;
    }
    script_.clear();
    showScript(-1);
    macro::MacroRecorder::Setup setup;
    setup.delays = delays_->options();
    setup.noDelayAnywhere = delays_->mode() == macro::DelayMode::None;
    recording_->start(script_, setup);
    recordButton_.caption->setText(frame().text(QStringLiteral("Str401")));
    for (QWidget* locked : std::initializer_list<QWidget*>{libraryList_, mouseList_, newButton_.caption})
        locked->setEnabled(false);
    delays_->setOptionsEnabled(false);
}

void MacroPage::stopRecording()
{
    if (!recording_->recording())
        return;
    recording_->stop();
    recordButton_.caption->setText(frame().text(QStringLiteral("Str400")));
    for (QWidget* locked : std::initializer_list<QWidget*>{libraryList_, mouseList_, newButton_.caption})
        locked->setEnabled(true);
    delays_->setOptionsEnabled(true);
    recording_->clearOverflow();
    settle(WriteResult::ok(), rows_->count() - 1);
}

} // namespace vkm
