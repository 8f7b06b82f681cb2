/*
 * Connects the PC macro list, its New button and its context panel to the library edits. Each
 * command first asks for the page's menus to close, acts on the chosen slot, refills the list from
 * the library and reports through resultReady or resultToTell. Commands that can move or remove
 * the macro whose rows are shown emit rowsDropped before changing the library. The frame, library
 * and value prompt are held by reference; the list and button are children of the page.
 */
#include "gui/pages/macro_library_panel.h"

#include "gui/file_dialogs.h"
#include "gui/pages/list_panels.h"
#include "gui/pages/macro_panel_look.h"
#include "gui/pages/macro_value_prompt.h"
#include "gui/pages/page_frame.h"
#include "macros/library_edits.h"

#include <QDir>

namespace vkm {

namespace {

const QString LibraryExportFilter = QStringLiteral("SaveFile (*.bin)");
const QString LibraryImportFilter = QStringLiteral("LoadFile (*.bin)");

// A single-macro import as a result like the other file commands'.
Result<> importedOne(const ImportOneResult& imported)
{
    // Any outcome other than Imported becomes a failure carrying the import's message.
    if (imported.outcome == ImportOneResult::Outcome::Imported)
        return {};
    return failure(imported.message);
}

} // namespace

MacroLibraryPanel::MacroLibraryPanel(QWidget* page, PageFrame& frame, MacroLibrary& library, MacroValuePrompt& prompt)
    : QObject(page), frame_(frame), library_(library), prompt_(prompt),
      list_(new PanelList(page, QStringLiteral("LB_PCMacroName"))),
      newButton_(
          ImagePair::create(page, QStringLiteral("Img_New"), QStringLiteral("Btn_New"), QStringLiteral("MacroS_01"))),
      menu_(page, QStringLiteral("Pnl_PCMacro"),
            {{"Btn_NewMacro", "Str432", [this] { newMacroClicked(); }},
             {"Btn_ImportOne", "Str406", [this] { importClicked(true); }},
             {"Btn_Export", "Str405", [this] { exportClicked(false); }},
             {"Btn_Import", "Str407", [this] { importClicked(false); }},
             {"Btn_ExportOne", "Str404", [this] { exportClicked(true); }},
             {"Btn_NewName", "Str402", [this] { renameClicked(); }},
             {"Btn_DelPCMacro", "Str433", [this] { deleteClicked(); }},
             {"Btn_AddMacro", "Str434", [this] { addToMouseClicked(); }}})
{
    lightMacroButtonOnHover(newButton_);
    connect(newButton_.caption, &CaptionLabel::clicked, this, &MacroLibraryPanel::newMacroClicked);
    connect(list_, &QListWidget::itemPressed, this, &MacroLibraryPanel::pressed);
    connect(list_, &PanelList::blankPressed, this, [this] {
        // A blank press counts as a press, then drops the choice and closes the menus.
        emit pressed();
        list_->clearChoice();
        emit menusHideRequested();
    });
    connect(list_, &QListWidget::itemClicked, this, [this] {
        emit menusHideRequested();
        // A click only chooses a macro when it left its item selected.
        if (chosenSlot() >= 0)
            emit macroChosen();
    });
    // PanelList connected its own handler first, so the row under the pointer is already chosen
    // when the menu opens.
    connect(list_, &QListWidget::customContextMenuRequested, this, &MacroLibraryPanel::menuRequested);
}

int MacroLibraryPanel::chosenSlot() const
{
    return list_->chosenRow();
}

void MacroLibraryPanel::refill(int select)
{
    list_->clear();
    list_->addItems(libraryNames(library_));
    // An out-of-range select, such as the default -1, leaves no row current.
    if (select >= 0 && select < list_->count())
        list_->setCurrentRow(select);
    // Once the list fills every library slot, New is disabled, both as a button and in the context
    // panel.
    newButton_.caption->setEnabled(list_->count() < int(LibrarySlotCount));
    menu_.button("Btn_NewMacro")->setEnabled(newButton_.caption->isEnabled());
}

void MacroLibraryPanel::setLocked(bool locked)
{
    list_->setEnabled(!locked);
    newButton_.caption->setEnabled(!locked);
}

void MacroLibraryPanel::applyLayoutAndLanguage(const MacroPanelLook& look)
{
    const LayoutSection& section = frame_.layout.section();
    placeMacroList(list_, section, QStringLiteral("PCMacroName"), look);
    menu_.applyLook(look, frame_);
    const QPoint newAt = section.position(QStringLiteral("BtnNew"));
    newButton_.place(newAt.x(), newAt.y());
    newButton_.caption->setText(frame_.text(QStringLiteral("Str432")));
    frame_.layout.styleCaption(newButton_.caption, 'F', frame_.fontName());
    newButton_.caption->setAlignment(Qt::AlignCenter);
}

void MacroLibraryPanel::menuRequested(const QPoint& position)
{
    emit menusHideRequested();
    // The request's position is in viewport coordinates, so it is mapped from the viewport, not
    // the list.
    menu_.showAt(list_->viewport()->mapToGlobal(position));
}

void MacroLibraryPanel::newMacroClicked()
{
    emit menusHideRequested();
    // Checked again here because the context entry and the button both lead to this method.
    if (list_->count() >= int(LibrarySlotCount))
        return;
    emit rowsDropped();
    // The name is asked for with a callback; the create and the refill happen only when it
    // answers.
    prompt_.ask(MacroValueDialog::Kind::Name, [this](const QString& name, const QString&) {
        std::size_t slot = 0;
        const WriteResult result = createLibraryMacro(library_, name, &slot);
        // Only a completed create refills the list and chooses the new slot; a refusal is still
        // reported.
        if (result.done())
            refill(int(slot));
        emit resultReady(result);
    });
}

void MacroLibraryPanel::renameClicked()
{
    emit menusHideRequested();
    const int slot = chosenSlot();
    if (slot < 0)
        return;
    prompt_.ask(MacroValueDialog::Kind::Name, [this, slot](const QString& name, const QString&) {
        const WriteResult result = renameLibraryMacro(library_, std::size_t(slot), name);
        // Refilled whatever the result, so the shown name matches the library.
        refill(slot);
        emit resultReady(result);
    });
}

void MacroLibraryPanel::deleteClicked()
{
    emit menusHideRequested();
    const int slot = chosenSlot();
    if (slot < 0)
        return;
    emit rowsDropped();
    const WriteResult result = deleteLibraryMacro(library_, std::size_t(slot));
    // The row above the deleted one is chosen, or the first: deleting slot 3 chooses 2, and
    // deleting slot 0 chooses 0.
    refill(std::max(slot - 1, 0));
    emit resultReady(result);
}

void MacroLibraryPanel::exportClicked(bool one)
{
    emit menusHideRequested();
    const int slot = chosenSlot();
    // Exporting all macros needs no chosen row.
    if (one && slot < 0)
        return;
    const QString path = fileDialogs::ask(list_->parentWidget(), fileDialogs::Purpose::Save, LibraryExportFilter);
    if (path.isEmpty())
        return;
    // "The macros were exported to %1."
    tellFileOutcome(one ? exportOneMacro(library_, std::size_t(slot), path) : exportAllMacros(library_, path),
                    frame_.text(QStringLiteral("Str937")).arg(QDir::toNativeSeparators(path)));
}

void MacroLibraryPanel::importClicked(bool one)
{
    emit menusHideRequested();
    // A single import is refused before the file dialog once the next free slot reaches
    // ImportOneSlotLimit.
    if (one && nextFreeSlot(library_) >= ImportOneSlotLimit)
        return;
    const QString path = fileDialogs::ask(list_->parentWidget(), fileDialogs::Purpose::Open, LibraryImportFilter);
    if (path.isEmpty())
        return;
    emit rowsDropped();
    if (one) {
        const ImportOneResult imported = importOneMacro(library_, path, frame_.table());
        refill(int(imported.slot));
        // A single import gives no done text, so the status line gets an empty one.
        return tellFileOutcome(importedOne(imported));
    }
    const Result<> replaced = importAllMacros(library_, path, frame_.table());
    refill();
    tellFileOutcome(replaced);
}

void MacroLibraryPanel::addToMouseClicked()
{
    emit menusHideRequested();
    const int slot = chosenSlot();
    // Rows index the library entries directly, so this relies on refill listing the names in entry
    // order.
    if (slot >= 0)
        emit addToMouseRequested(library_.entries[std::size_t(slot)]);
}

void MacroLibraryPanel::tellFileOutcome(const Result<>& outcome, const QString& doneText)
{
    // The file result is turned into a write result: success becomes ok, and a failure is refused
    // with its message.
    emit resultToTell(outcome ? WriteResult::ok() : WriteResult::refused(outcome.message()), doneText);
}

} // namespace vkm
