/*
 * Shows the mouse's onboard macros in a list with a delete menu, and writes library macros to the
 * mouse. A click on an item turns that macro's stored event stream into script lines for the page,
 * but only for mice with I2C memory. Adding and deleting change the shared editor state, then
 * refill the list from it and announce through rowsDropped that the rows shown no longer belong to
 * any macro.
 */
#include "gui/pages/mouse_macro_panel.h"

#include "gui/pages/list_panels.h"
#include "gui/pages/macro_panel_look.h"
#include "gui/pages/page_frame.h"
#include "macros/event_lines.h"
#include "macros/onboard_macro_save.h"
#include "macros/onboard_macro_table.h"

namespace vkm {

MouseMacroPanel::MouseMacroPanel(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory)
    : QObject(page), frame_(frame), state_(state), memory_(memory),
      list_(new PanelList(page, QStringLiteral("LB_MacroName"))),
      menu_(page, QStringLiteral("Pnl_DevMacro"), {{"Btn_DelMacro", "Str433", [this] { deleteClicked(); }}})
{
    connect(list_, &QListWidget::itemPressed, this, &MouseMacroPanel::pressed);
    // A press below the items first tells the page of the press, then drops the choice and closes
    // the menus.
    connect(list_, &PanelList::blankPressed, this, [this] {
        emit pressed();
        list_->clearChoice();
        emit menusHideRequested();
    });
    connect(list_, &QListWidget::itemClicked, this, &MouseMacroPanel::clicked);
    connect(list_, &QListWidget::customContextMenuRequested, this, &MouseMacroPanel::menuRequested);
}

bool MouseMacroPanel::macroChosen() const
{
    return list_->chosenRow() >= 0;
}

void MouseMacroPanel::refill()
{
    list_->clear();
    list_->addItems(macroNames(state_.onboardMacros));
}

void MouseMacroPanel::applyLayoutAndLanguage(const MacroPanelLook& look)
{
    placeMacroList(list_, frame_.layout.section(), QStringLiteral("MseMacroName"), look);
    menu_.applyLook(look, frame_);
}

void MouseMacroPanel::clicked()
{
    emit menusHideRequested();
    if (!macroChosen())
        return;
    QStringList script;
    const int index = list_->currentRow();
    // Only a mouse with I2C memory has its macros read back with their events.
    if (state_.mouseMemoryType == MemoryType::I2C && index < int(OnboardMacroSlots)) {
        const OnboardMacroEntry& entry = state_.onboardMacros.entries[std::size_t(index)];
        // Only entries longer than MacroRecordMinLength are converted, and the last NameFieldSize
        // bytes of the recorded length are left out of the slice.
        if (entry.length > MacroRecordMinLength)
            script =
                macro::streamToScript(std::span<const std::uint8_t>(entry.stream).first(entry.length - NameFieldSize));
    }
    // script is empty for other memory types and for entries that are too short, so the page shows
    // no rows.
    emit macroShown(script);
}

void MouseMacroPanel::menuRequested(const QPoint& position)
{
    emit menusHideRequested();
    if (macroChosen())
        menu_.showAt(list_->viewport()->mapToGlobal(position));
}

void MouseMacroPanel::addFromLibrary(const MacroSlot& macro)
{
    // While another exchange runs, nothing happens and no signal is sent.
    if (frame_.exchange.busy())
        return;
    emit rowsDropped();
    AddMacroOutcome outcome;
    {
        // The scope lasts only for the write itself; the list is refilled after it ends.
        const SessionExchange::Scope exchange(frame_.exchange);
        outcome = addMacroToMouse(state_, state_.onboardMacros, macro.name, macro.stream, memory_);
    }
    refill();
    list_->scrollToBottom();
    const QString key = messageKey(outcome);
    // NotSent reports a failed send; any other outcome reports skipped when it has no message key,
    // or refused with that key.
    if (outcome == AddMacroOutcome::NotSent)
        emit resultReady(sentResult(false));
    else
        emit resultReady(key.isEmpty() ? WriteResult::skipped() : WriteResult::refusedWithKey(key));
}

void MouseMacroPanel::deleteClicked()
{
    emit menusHideRequested();
    const int index = list_->currentRow();
    if (index < 0)
        return;
    emit rowsDropped();
    deleteOnboardMacro(state_, state_.onboardMacros, index);
    refill();
    if (list_->count() > 0)
        list_->setCurrentRow(std::max(index - 1, 0));
}

} // namespace vkm
