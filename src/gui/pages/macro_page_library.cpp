// The macro page's commands on the library and the mouse's macros: new, rename and delete; export and
// import of macro files; adding a library macro to the mouse and deleting one there.
#include "gui/file_dialogs.h"
#include "gui/pages/list_panels.h"
#include "gui/pages/macro_page.h"
#include "macros/library_edits.h"
#include "macros/onboard_macro_save.h"
#include "macros/onboard_macro_table.h"

#include <QDir>

namespace vkm {

namespace {

// The save and open dialogs both filter for .bin files; only the caption differs.
const QString MacroFilter = QStringLiteral("SaveFile (*.bin)");
const QString MacroLoadFilter = QStringLiteral("LoadFile (*.bin)");

} // namespace

// Nothing happens when the library already holds LibrarySlotCount macros. Otherwise the shown rows
// are emptied before the name prompt opens.
void MacroPage::newMacroClicked()
{
    hidePanels();
    if (libraryList_->count() >= int(LibrarySlotCount))
        return;
    script_.clear();
    showScript(-1);
    openValueDialog(MacroValueDialog::Kind::Name, [this](const QString& name, const QString&) {
        std::size_t slot = 0;
        // createLibraryMacro reports the slot it filled through the pointer, and that slot becomes
        // the selected row.
        const WriteResult result = createLibraryMacro(state_.macroLibrary, name, &slot);
        if (result.done())
            refillLibraryList(int(slot));
        // The result is emitted whether or not the macro was created.
        emit resultReady(result);
    });
}

void MacroPage::renameClicked()
{
    const int slot = selectedSlot();
    // With no macro selected, panels are hidden and nothing is asked.
    if (slot < 0)
        return hidePanels();
    openValueDialog(MacroValueDialog::Kind::Name, [this, slot](const QString& name, const QString&) {
        const WriteResult result = renameLibraryMacro(state_.macroLibrary, std::size_t(slot), name);
        // The list is refilled even when the rename fails, so it shows the stored name.
        refillLibraryList(slot);
        emit resultReady(result);
    });
}

void MacroPage::deleteLibraryMacroClicked()
{
    hidePanels();
    const int slot = selectedSlot();
    if (slot < 0)
        return;
    script_.clear();
    showScript(-1);
    const WriteResult result = deleteLibraryMacro(state_.macroLibrary, std::size_t(slot));
    // The row before the deleted one is selected. Deleting slot 3 selects slot 2, and deleting
    // slot 0 selects slot 0.
    refillLibraryList(std::max(slot - 1, 0));
    emit resultReady(result);
}

void MacroPage::exportClicked(bool one)
{
    hidePanels();
    const int slot = selectedSlot();
    // Exporting one macro needs a selection; exporting all does not.
    if (one && slot < 0)
        return;
    const QString path = fileDialogs::ask(this, fileDialogs::Purpose::Save, MacroFilter);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    const MacroLibrary& library = state_.macroLibrary;
    const Result<> written = one ? exportOneMacro(library, std::size_t(slot), path) : exportAllMacros(library, path);
    // "The macros were exported to %1."
    emit resultToTell(written ? WriteResult::ok() : WriteResult::refused(written.message()),
                      frame().text(QStringLiteral("Str937")).arg(QDir::toNativeSeparators(path)));
}

void MacroPage::importClicked(bool one)
{
    hidePanels();
    MacroLibrary& library = state_.macroLibrary;
    // A single import is refused at once when the next free slot has reached ImportOneSlotLimit.
    if (one && nextFreeSlot(library) >= ImportOneSlotLimit)
        return;
    const QString path = fileDialogs::ask(this, fileDialogs::Purpose::Open, MacroLoadFilter);
    if (path.isEmpty())
        return;
    script_.clear();
    showScript(-1);
    if (one) {
        // The current set number chooses the language table used while reading the file.
        const ImportOneResult imported = importOneMacro(library, path, languageTable(state_.setNumber));
        // The row selected is the slot reported by the import, whatever its outcome.
        refillLibraryList(int(imported.slot));
        emit resultReady(imported.outcome == ImportOneResult::Outcome::Imported
                             ? WriteResult::ok()
                             : WriteResult::refused(imported.message));
        return;
    }
    const Result<> replaced = importAllMacros(library, path, languageTable(state_.setNumber));
    refillLibraryList();
    emit resultReady(replaced ? WriteResult::ok() : WriteResult::refused(replaced.message()));
}

void MacroPage::addToMouseClicked()
{
    hidePanels();
    const int slot = selectedSlot();
    // Nothing is sent while another exchange with the device is busy.
    if (slot < 0 || frame().exchange.busy())
        return;
    script_.clear();
    showScript(-1);
    const MacroSlot& macro = state_.macroLibrary.entries[std::size_t(slot)];
    AddMacroOutcome outcome;
    {
        // The scope holds the exchange only for the add and ends before the list is refilled.
        const SessionExchange::Scope exchange(frame().exchange);
        outcome = addMacroToMouse(state_, state_.onboardMacros, macro.name, macro.stream, memory_);
    }
    refillMouseList();
    mouseList_->scrollToBottom();
    const QString key = messageKey(outcome);
    // NotSent yields a failed sent result. Any other outcome is skipped when it has no message key
    // and refused with that key when it has one.
    if (outcome == AddMacroOutcome::NotSent)
        emit resultReady(sentResult(false));
    else
        emit resultReady(key.isEmpty() ? WriteResult::skipped() : WriteResult::refusedWithKey(key));
}

void MacroPage::deleteMouseMacroClicked()
{
    hidePanels();
    const int index = mouseList_->currentRow();
    if (index < 0)
        return;
    script_.clear();
    showScript(-1);
    deleteOnboardMacro(state_, state_.onboardMacros, index);
    refillMouseList();
    // The row before the deleted one is selected, but only if any rows remain.
    if (mouseList_->count() > 0)
        mouseList_->setCurrentRow(std::max(index - 1, 0));
}

} // namespace vkm
