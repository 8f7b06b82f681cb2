/*
 * Builds the fire macro script group on the engineering page and keeps its list, selectors and the
 * fire script file in step with the fire scripts held in the app state. createGroup must run
 * before refresh or any handler, since they all use the widgets it creates. Adding or deleting a
 * script edits the state's script list, rebuilds the list with a chosen row, then saves the file.
 * Choosing a list item loads the selectors from the bytes of that item's code. A failed save is
 * reported through resultReady.
 */
#include "gui/pages/engineering_script_group.h"

#include "fire/fire_script_file.h"
#include "fire/fire_script_list.h"
#include "gui/pages/engineering_controls.h"
#include "shell/engineering_captions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <tuple>

namespace vkm {

namespace ec = engineering_controls;

namespace {
constexpr int GroupCaption = 138;
constexpr int KeepLeftCaption = 139;
constexpr int StartCaption = 140;
constexpr int NumberCaption = 141;
constexpr int AddCaption = 142;
constexpr int DeleteCaption = 143;
constexpr int RecordChoices = 10; // start record 1..10, 1..10 records

// Items "1" to "10"; a selector's index is one less than the number it shows, so index 0 is record
// 1.
QStringList recordNumbers()
{
    QStringList items;
    for (int n = 1; n <= RecordChoices; ++n)
        items << QString::number(n);
    return items;
}

// Reads the index-th two-character pair of the code as a hex byte, so index 1 is characters 2 and
// 3. A pair that is not hex gives 0, and a pair past the end of the code is empty text, which also
// converts to 0.
int hexByte(const QString& code, int index)
{
    return code.mid(2 * index, 2).toInt(nullptr, 16);
}
} // namespace

EngineeringScriptGroup::EngineeringScriptGroup(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory,
                                               int captionLanguage)
    : SettingsPanel(page, frame, state, memory), captionLanguage_(captionLanguage)
{
}

QWidget* EngineeringScriptGroup::createGroup(QWidget* tab)
{
    const auto caption = [this](int id) { return engineeringCaption(id, captionLanguage_); };
    QGroupBox* box = ec::group(tab, QStringLiteral("gbSOS"), caption(GroupCaption));
    auto* grid = new QGridLayout(box);
    list_ = new QListWidget(box);
    list_->setObjectName(QStringLiteral("LB_ScriptName"));
    // The list spans five grid rows in column 0; the captions and selectors fill columns 1 and 2
    // beside it.
    grid->addWidget(list_, 0, 0, 5, 1);
    keepLeft_ = ec::selector(box, QStringLiteral("cb_SOSLB"), {QStringLiteral("Disable"), QStringLiteral("Enable")});
    startIndex_ = ec::selector(box, QStringLiteral("cb_SOSStartIndex"), recordNumbers());
    number_ = ec::selector(box, QStringLiteral("cb_SOSNumber"), recordNumbers());
    const std::array<std::tuple<const char*, int, QComboBox*>, 3> rows{
        {{"lbl_SOSLB", KeepLeftCaption, keepLeft_},
         {"lbl_SOSStartIndex", StartCaption, startIndex_},
         {"lbl_SOSNumber", NumberCaption, number_}}};
    int row = 0;
    for (const auto& [name, id, selector] : rows) {
        grid->addWidget(ec::label(box, QLatin1String(name), caption(id)), row, 1);
        grid->addWidget(selector, row++, 2);
    }
    auto* add = new QPushButton(caption(AddCaption), box);
    add->setObjectName(QStringLiteral("btn_AddScript"));
    auto* remove = new QPushButton(caption(DeleteCaption), box);
    remove->setObjectName(QStringLiteral("btn_DelScript"));
    grid->addWidget(add, row, 1);
    grid->addWidget(remove, row, 2);
    // After the three selector rows, row is 3. The buttons take row 3, and the stretch in row 4
    // keeps the rows above packed to the top.
    grid->setRowStretch(row + 1, 1);
    connect(add, &QPushButton::clicked, this, &EngineeringScriptGroup::addClicked);
    connect(remove, &QPushButton::clicked, this, &EngineeringScriptGroup::deleteClicked);
    connect(list_, &QListWidget::currentRowChanged, this, &EngineeringScriptGroup::itemChosen);
    return box;
}

void EngineeringScriptGroup::refresh()
{
    showList(list_->currentRow());
}

void EngineeringScriptGroup::showList(int selected)
{
    // Blocking signals stops clear() and setCurrentRow() from calling itemChosen, which would load
    // the selectors from whatever rows the rebuild passes through.
    const QSignalBlocker quiet(list_);
    list_->clear();
    list_->addItems(fireScriptNames(state().fireScripts));
    // The wanted row is capped to the last item. With an empty list this is -1, which leaves no
    // row selected, and a negative selected also leaves none.
    list_->setCurrentRow(std::min(selected, list_->count() - 1));
}

void EngineeringScriptGroup::addClicked()
{
    ScriptCodeChoice choice;
    choice.keepLeftKey = keepLeft_->currentIndex() == 1;
    choice.startIndex = startIndex_->currentIndex();
    choice.numberItem = number_->currentIndex();
    if (!addFireScript(state().fireScripts, buildFireScriptCode(choice)))
        return; // ten codes already listed
    // Selects and scrolls to the last list item, then rewrites the file; a refused add saves
    // nothing.
    showList(fireScriptItemCount(state().fireScripts) - 1);
    list_->scrollToItem(list_->currentItem());
    saveFile();
}

void EngineeringScriptGroup::deleteClicked()
{
    const int item = list_->currentRow();
    if (item < 0)
        return;
    // deleteFireScript returns the row to select after the removal, and showList caps it to the
    // new list length.
    const int selected = deleteFireScript(state().fireScripts, item);
    showList(selected);
    saveFile();
}

// The choices the chosen code was built from.
void EngineeringScriptGroup::itemChosen(int item)
{
    const int entry = fireScriptEntryOfItem(state().fireScripts, item);
    if (entry < 0)
        return;
    const QString& code = state().fireScripts.codes[std::size_t(entry)];
    // The start byte packs two choices: bit 0x10 is keep-left, and the low four bits are the start
    // selector's index. A pair "13" (0x13) shows Enable and start item 3, which reads "4".
    const int start = hexByte(code, 1);
    if (start & 0x80)
        return; // a colour script: its choices are not offered here
    keepLeft_->setCurrentIndex((start & 0x10) ? 1 : 0);
    startIndex_->setCurrentIndex(std::min(start & 0x0F, RecordChoices - 1));
    // The third byte holds the record count, one more than the selector index: "05" selects item
    // 4, which reads "5". A count of 0 or above ten is pulled into the selector's range.
    number_->setCurrentIndex(std::clamp(hexByte(code, 2) - 1, 0, RecordChoices - 1));
}

void EngineeringScriptGroup::saveFile()
{
    FireScripts& scripts = state().fireScripts;
    // On a failed save fileLoaded is left as it was and the message is passed on.
    if (const Result<> saved = saveFireScriptFile(scripts, fireScriptFilePath()); !saved) {
        emit resultReady(WriteResult::refused(saved.message()));
        return;
    }
    scripts.fileLoaded = true; // the file exists now: fire macro codes are named after its scripts
}

} // namespace vkm
