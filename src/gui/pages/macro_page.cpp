/*
 * Builds the macro page from a shared value prompt, the library list panel, the mouse macro panel
 * and the step editor, then wires them together. The step editor never stores the chosen library
 * slot; it asks the library panel through a callback each time. Panel signals are either routed to
 * another panel (selection, shown rows, locking) or relayed unchanged to the window through the
 * page's own signals. A layout pass builds one look and hands it to all three panels. A refresh
 * from the device image refills both lists and keeps the library row in place.
 */
#include "gui/pages/macro_page.h"

#include "gui/pages/list_panels.h"
#include "gui/pages/macro_library_panel.h"
#include "gui/pages/macro_panel_look.h"
#include "gui/pages/macro_step_editor.h"
#include "gui/pages/macro_value_prompt.h"
#include "gui/pages/mouse_macro_panel.h"

namespace vkm {

// Members are built in declaration order, so prompt_ exists before the library panel and step
// editor take it by reference; the slot callback reads library_ only when it is called.
MacroPage::MacroPage(PageFrame& frame, AppState& state, MemoryCommands& memory, QWidget* parent)
    : Page(PageGroup::Macros, frame, parent), prompt_(new MacroValuePrompt(this, frame)),
      library_(new MacroLibraryPanel(this, frame, state.macroLibrary, *prompt_)),
      mouse_(new MouseMacroPanel(this, frame, state, memory)),
      steps_(new MacroStepEditor(this, frame, state.macroLibrary, *prompt_, [this] { return library_->chosenSlot(); })),
      fireButton_(ImagePair::create(this, QStringLiteral("Img_OpenFirePage"), QStringLiteral("Btn_OpenFirePage"),
                                    QStringLiteral("MacroS_01")))
{
    refreshOn(ImageChange::WholeImage);
    // The prompt takes all three lists, so none of them can be used while a name or value is being
    // asked for.
    prompt_->lockWhileOpen({library_->list(), mouse_->list(), steps_->list()});
    // The library's New button joins the recorder's ignore list, alongside the record buttons the
    // step editor adds itself.
    steps_->ignoreClicksOn(library_->newButton());
    lightMacroButtonOnHover(fireButton_);
    connect(fireButton_.caption, &CaptionLabel::clicked, this, [this] {
        // While a recording runs the fire button does nothing.
        if (!steps_->recording())
            emit fireMacrosRequested({-1, -1, PageGroup::Macros}); // no profile or button: back here after
    });
    // Connections come before the first refill, because a Qt signal sent before its connection
    // exists is not delivered.
    connectPanels();
    library_->refill();
}

void MacroPage::connectPanels()
{
    connect(library_, &MacroLibraryPanel::menusHideRequested, this, &MacroPage::hideMenus);
    connect(mouse_, &MouseMacroPanel::menusHideRequested, this, &MacroPage::hideMenus);
    connect(steps_, &MacroStepEditor::menusHideRequested, this, &MacroPage::hideMenus);
    // One macro is chosen on the page at a time.
    connect(library_, &MacroLibraryPanel::pressed, mouse_->list(), &QListWidget::clearSelection);
    connect(mouse_, &MouseMacroPanel::pressed, library_->list(), &QListWidget::clearSelection);
    // The rows show the macro chosen.
    connect(library_, &MacroLibraryPanel::macroChosen, steps_, &MacroStepEditor::showLibraryMacro);
    connect(mouse_, &MouseMacroPanel::macroShown, steps_, &MacroStepEditor::showMouseMacro);
    // Dropping rows in either list empties the step editor, since the rows shown may belong to a
    // macro that moved.
    connect(library_, &MacroLibraryPanel::rowsDropped, steps_, &MacroStepEditor::clear);
    connect(mouse_, &MouseMacroPanel::rowsDropped, steps_, &MacroStepEditor::clear);
    connect(library_, &MacroLibraryPanel::addToMouseRequested, mouse_, &MouseMacroPanel::addFromLibrary);
    // While recording, the library panel is locked and the mouse list is disabled; both are
    // restored when locked is false.
    connect(steps_, &MacroStepEditor::othersLocked, this, [this](bool locked) {
        library_->setLocked(locked);
        mouse_->list()->setEnabled(!locked);
    });
    // What they tell the window.
    connect(library_, &MacroLibraryPanel::resultReady, this, &Page::resultReady);
    // Only the library panel sends resultToTell, which carries a message along with the result.
    connect(library_, &MacroLibraryPanel::resultToTell, this, &Page::resultToTell);
    connect(mouse_, &MouseMacroPanel::resultReady, this, &Page::resultReady);
    connect(steps_, &MacroStepEditor::resultReady, this, &Page::resultReady);
    connect(steps_, &MacroStepEditor::statusTold, this, &Page::statusTold);
}

// Each panel's context menu is hidden, whichever panel asked.
void MacroPage::hideMenus()
{
    library_->hideMenu();
    mouse_->hideMenu();
    steps_->hideMenu();
}

void MacroPage::applyOwnLayoutAndLanguage()
{
    // A single look is built from the layout and shared, so all three lists get the same font and
    // style.
    const MacroPanelLook look = MacroPanelLook::fromLayout(frame());
    library_->applyLayoutAndLanguage(look);
    mouse_->applyLayoutAndLanguage(look);
    steps_->applyLayoutAndLanguage(look);
    // The fire macro button stands right of the record button.
    const QRect record = steps_->recordButtonGeometry();
    // The 10 px gap is fixed. For example, a record button at x 300 with width 80 puts the fire
    // button at x 390, on the same y.
    fireButton_.place(record.x() + record.width() + 10, record.y());
    fireButton_.caption->setText(frame().text(QStringLiteral("Str890")));
    frame().layout.styleCaption(fireButton_.caption, 'F', frame().fontName());
    fireButton_.caption->setAlignment(Qt::AlignCenter);
    listTitles_.apply(frame(), 'F');
    // The prompt is laid out last, after the lists it covers.
    prompt_->applyLayout();
}

void MacroPage::refreshFromImage()
{
    // Read before the refill, which may drop the mouse list's selection.
    const bool showingMouseMacro = mouse_->macroChosen();
    mouse_->refill();
    if (showingMouseMacro) // the rows of a mouse macro the list no longer holds
        steps_->clear();
    // The library list is refilled with its current row kept selected.
    library_->refill(library_->list()->currentRow());
}

} // namespace vkm
