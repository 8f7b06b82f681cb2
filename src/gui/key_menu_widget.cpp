/*
 * Builds the cascading key menu out of widgets on demand. build makes the panel frames, entry
 * captions, group markers and two popup lists once; showLook then fills the lists, captions, fonts
 * and style sheets, and layoutPanels places the entries for the form. Until the first openAt,
 * applyLook, setForm and the name setters only store state, and a non-null macroList_ marks the
 * widgets as built. Hovering an entry highlights it through a dynamic property and opens or hides
 * popups, while clicks and list choices leave as signals. Pointer moves over the macro list feed
 * the caption roller through two callbacks.
 */
#include "gui/key_menu_widget.h"

#include "base/language_table.h"
#include "gui/escape_key.h"
#include "gui/image_pair.h"
#include "gui/skin.h"
#include "shell/caption_roller.h"

#include <QFrame>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

namespace vkm {

namespace {

QColor qcolour(const RgbColor& c)
{
    return QColor(c.red, c.green, c.blue);
}

// LB_NameDrawItem: every item's text 4 pixels in from its corner; the hovered item in the highlight colours
// with the rolling text.
class RollingItemDelegate : public QStyledItemDelegate {
public:
    // Holds references to the widget's roller_ pointer and look_, so later setListRoller and
    // applyLook calls reach painting without replacing the delegate.
    RollingItemDelegate(const CaptionRoller*& roller, const KeyMenuLook& look, QObject* parent)
        : QStyledItemDelegate(parent), roller_(roller), look_(look)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // A row counts as hovered only when a roller is set and reports that row.
        const bool hovered = roller_ && roller_->isHoveredListRow(index.row());
        painter->fillRect(option.rect, qcolour(hovered ? look_.hoverBackground : look_.background));
        const bool enabled = index.flags().testFlag(Qt::ItemIsEnabled);
        // Disabled rows, such as the greyed no-macros line, are drawn gray even under the pointer.
        painter->setPen(enabled ? qcolour(hovered ? look_.hoverText : look_.text) : QColor(Qt::gray));
        painter->setFont(option.font);
        // The hovered row shows the roller's current text in place of the item's own.
        const QString text = hovered ? roller_->rollingText() : index.data().toString();
        painter->drawText(option.rect.adjusted(4, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    }

private:
    const CaptionRoller*& roller_;
    const KeyMenuLook& look_;
};

// Sizes a popup list to show every line whole: at least `minWidth` wide, wider when a line needs it.
void fitList(QListWidget* list, int minWidth)
{
    const int textIndent = 4; // where RollingItemDelegate starts the text
    int width = minWidth;
    // The width covers the widest line plus the indent on both sides and the list frame; e.g.
    // minWidth 120, a 150-pixel line, frame 1: 150 + 8 + 2 = 160, so width 160.
    for (int row = 0; row < list->count(); ++row)
        width = std::max(width, list->fontMetrics().horizontalAdvance(list->item(row)->text()) + 2 * textIndent +
                                    2 * list->frameWidth());
    // The height is one MenuEntryHeight per row plus 4, with no vertical scrolling assumed.
    list->resize(width, int(list->count()) * MenuEntryHeight + 4);
}

} // namespace

// The window filter exists before anything is built, so eventFilter must cope with null lists.
KeyMenuWidget::KeyMenuWidget(QWidget* window) : QObject(window), window_(window)
{
    // Esc reaches the window from whichever control has the focus.
    window->installEventFilter(this);
}

void KeyMenuWidget::build()
{
    // Built once; a non-null macroList_ means the panels, entries and lists all exist.
    if (macroList_)
        return;
    for (const QString& name : keyMenuPanels()) {
        auto* panel = new QFrame(window_);
        panel->setObjectName(name);
        panel->hide();
        panels_.insert(name, panel);
    }
    for (const MenuEntry& entry : keyMenuEntries()) {
        // Entries are children of their panel frame, so hiding a panel hides its entries.
        auto* label = new CaptionLabel(entry.name, panels_.value(entry.panel));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Entries paint their background: the highlight under the pointer.
        label->setAttribute(Qt::WA_TranslucentBackground, false);
        label->setAttribute(Qt::WA_NoSystemBackground, false);
        // A styled background lets the panel's style sheet paint the entry and its highlighted
        // state.
        label->setAttribute(Qt::WA_StyledBackground, true);
        entries_.insert(entry.name, label);
        if (const QString marker = groupMarkerName(entry); !marker.isEmpty()) {
            // The marker is a child of the entry and ignores the mouse, so hover and clicks still
            // reach the entry.
            auto* markerLabel = new QLabel(GroupMarkerText, label);
            markerLabel->setObjectName(marker);
            markerLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
            markerLabel->setProperty("marker", true);
            markers_.insert(entry.name, markerLabel);
        }
        const MenuEntry* item = &entry;
        connect(label, &CaptionLabel::entered, this, [this, item] { hover(*item, true); });
        connect(label, &CaptionLabel::left, this, [this, item] { hover(*item, false); });
        // Group entries (sub-panels and both lists) act only on hover; clicking them reports
        // nothing.
        connect(label, &CaptionLabel::clicked, this, [this, item] {
            if (item->role != EntryRole::SubPanel && item->role != EntryRole::MacroList &&
                item->role != EntryRole::ScriptList)
                emit entryChosen(*item);
        });
    }
    macroList_ = createList(MacroChooserName);
    // The greyed no-macros line has no flags, so clicking it emits nothing.
    connect(macroList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (item->flags().testFlag(Qt::ItemIsEnabled))
            emit macroChosen(macroList_->row(item));
    });
    scriptList_ = createList(ScriptListName);
    connect(scriptList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit scriptChosen(scriptList_->row(item)); });
    // Applies the look kept so far, or does nothing if applyLook has not run yet.
    showLook();
}

QListWidget* KeyMenuWidget::createList(const QString& name)
{
    auto* list = new QListWidget(window_);
    list->setObjectName(name);
    list->setMouseTracking(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the list is made as wide as its widest line
    // The viewport, not the list, receives the mouse moves and leave events, so the filter watches
    // it.
    list->viewport()->installEventFilter(this);
    list->setItemDelegate(new RollingItemDelegate(roller_, look_, list));
    list->hide();
    return list;
}

void KeyMenuWidget::setListRoller(const CaptionRoller* roller,
                                  std::function<RollEffects(int, int, const QString&)> moved,
                                  std::function<void(const RollEffects&)> apply)
{
    // Only stored here; rolling starts once both callbacks are set, as eventFilter checks.
    roller_ = roller;
    listPointerMoved_ = std::move(moved);
    applyRoll_ = std::move(apply);
}

void KeyMenuWidget::repaintList()
{
    if (macroList_)
        macroList_->viewport()->update();
}

bool KeyMenuWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Esc is consumed only while the main panel shows; otherwise it passes on.
    if (watched == window_ && isPlainEscape(event) && isOpen()) {
        hideAll();
        return true;
    }
    // LB_NameMouseMove: the item under the pointer rolls; leaving the list ends the roll.
    if (macroList_ && watched == macroList_->viewport() && listPointerMoved_ && applyRoll_ &&
        (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave)) {
        int item = 0;
        if (event->type() == QEvent::MouseMove) {
            const QModelIndex index = macroList_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            // Items are 1-based, with 0 meaning no row; e.g. the pointer over the third line gives
            // 3.
            item = index.isValid() ? index.row() + 1 : 0;
        }
        if (macroNames_.isEmpty())
            item = 0; // the greyed line does not roll
        // The roller gets the item number, the row count and the hovered line's text, and its
        // effects are applied at once.
        const QString text = item > 0 ? macroList_->item(item - 1)->text() : QString();
        applyRoll_(listPointerMoved_(item, macroList_->count(), text));
    }
    // The events still pass on to the list after rolling.
    return QObject::eventFilter(watched, event);
}

void KeyMenuWidget::applyLook(const LanguageTable& table, const KeyMenuLook& look)
{
    // The table is kept by pointer, since showLook reads it later, so it must outlive its use
    // here.
    table_ = &table;
    look_ = look;
    // The no-macros text is cached here so that fillMacroList has it whenever it runs.
    noMacrosText_ = table.text(NoMacrosTextKey);
    // Before build only the state is stored; build calls showLook itself.
    if (macroList_)
        showLook();
}

void KeyMenuWidget::showLook()
{
    // Without a table no captions can be made, so a build before applyLook shows nothing yet.
    if (!table_)
        return;
    const LanguageTable& table = *table_;
    const KeyMenuLook& look = look_;
    // The lists are refilled first, because their widths come from look_ through panelWidth.
    fillMacroList();
    fillScriptList();
    for (const MenuEntry& entry : keyMenuEntries()) {
        CaptionLabel* label = entries_.value(entry.name);
        label->setText(menuEntryCaption(entry, table));
        QFont font = label->font();
        font.setFamily(table.text(QStringLiteral("FontName")));
        font.setPointSize(look.fontSize);
        label->setFont(font);
    }
    // One style sheet per panel for its entries too (one per entry would be parsed two hundred times); the
    // highlight is a property of the entry.
    for (QFrame* panel : panels_)
        panel->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: %3px solid %4; }"
                                            "QLabel { color: %5; background: %2; border: none; }"
                                            "QLabel[highlighted=\"true\"] { color: %6; background: %7; }"
                                            "QLabel[marker=\"true\"] { background: transparent; }")
                                 .arg(panel->objectName(), colourName(look.background))
                                 .arg(MenuBorderWidth)
                                 .arg(colourName(look.border), colourName(look.text), colourName(look.hoverText),
                                      colourName(look.hoverBackground)));
    // Both lists share one style sheet built from the look's colours.
    const QString listStyle = QStringLiteral("QListWidget { background: %1; color: %2; border: 1px solid %3; }")
                                  .arg(colourName(look.background), colourName(look.text), colourName(look.border));
    macroList_->setStyleSheet(listStyle);
    scriptList_->setStyleSheet(listStyle);
    // Layout comes last because the sizes depend on the look just applied.
    layoutPanels();
}

void KeyMenuWidget::styleEntry(CaptionLabel* label, bool highlighted) const
{
    // Skips the restyle when the state is unchanged, because unpolish and polish re-apply the
    // style sheet to the label, and a property change alone does not restyle it.
    if (label->property("highlighted").toBool() == highlighted)
        return;
    label->setProperty("highlighted", highlighted);
    label->style()->unpolish(label);
    label->style()->polish(label);
}

void KeyMenuWidget::setForm(const MenuForm& form)
{
    form_ = form;
    // Before build the form is only stored; build lays out the panels through showLook.
    if (macroList_)
        layoutPanels();
}

void KeyMenuWidget::setMacroNames(const QStringList& names)
{
    macroNames_ = names;
    // Before build the names are only stored; build fills the list.
    if (macroList_)
        fillMacroList();
}

void KeyMenuWidget::setScriptNames(const QStringList& names)
{
    scriptNames_ = names;
    if (scriptList_)
        fillScriptList();
}

void KeyMenuWidget::fillScriptList()
{
    scriptList_->clear();
    scriptList_->addItems(scriptNames_);
    fitList(scriptList_, panelWidth(ScriptListName, look_));
}

void KeyMenuWidget::fillMacroList()
{
    macroList_->clear();
    macroList_->addItems(macroNames_);
    // With no names, one item with no flags at all shows the no-macros text, so the list never
    // opens empty.
    if (macroNames_.isEmpty()) {
        auto* line = new QListWidgetItem(noMacrosText_, macroList_);
        line->setFlags(Qt::NoItemFlags);
    }
    // The list is at least the panel width the look gives, and wider for long names.
    fitList(macroList_, panelWidth(MacroChooserName, look_));
}

void KeyMenuWidget::layoutPanels()
{
    // For each panel, size it, hide all of its entries, then show only those the layout places for
    // the current form.
    for (auto it = panels_.begin(); it != panels_.end(); ++it) {
        it.value()->resize(panelSize(it.key(), form_, look_));
        for (const MenuEntry& entry : keyMenuEntries())
            if (entry.panel == it.key())
                entries_.value(entry.name)->hide();
        for (const PlacedEntry& placed : panelLayout(it.key(), form_, look_)) {
            CaptionLabel* label = entries_.value(placed.entry->name);
            label->setGeometry(placed.rect);
            label->show();
            if (QLabel* marker = markers_.value(placed.entry->name)) {
                marker->adjustSize();
                // The marker sits 4 pixels in from the entry's right edge and is centred
                // vertically; e.g. a 150×20 entry with a 16×14 marker puts it at (130, 3).
                marker->move(placed.rect.width() - marker->width() - 4, (placed.rect.height() - marker->height()) / 2);
            }
        }
    }
}

void KeyMenuWidget::openAt(QPoint position)
{
    // Builds on first use and closes anything left open before placing the main panel.
    build();
    hideAll();
    QFrame* main = panels_.value(MainPanelName);
    main->move(position);
    main->show();
    main->raise();
}

QSize KeyMenuWidget::mainPanelSize() const
{
    // Computed from the form and look alone, so it works before build.
    return panelSize(MainPanelName, form_, look_);
}

void KeyMenuWidget::hideAll()
{
    if (!macroList_)
        return;
    for (QFrame* panel : panels_)
        panel->hide();
    macroList_->hide();
    scriptList_->hide();
    // Every highlight is cleared so that the next opening starts plain.
    for (CaptionLabel* label : entries_)
        styleEntry(label, false);
}

bool KeyMenuWidget::isOpen() const
{
    // Open means built and the main panel visible.
    return macroList_ && panels_.value(MainPanelName)->isVisible();
}

QWidget* KeyMenuWidget::popup(const QString& name) const
{
    if (name == MacroChooserName)
        return macroList_;
    if (name == ScriptListName)
        return scriptList_;
    // Any other name is looked up as a panel frame, giving null if unknown.
    return panels_.value(name);
}

void KeyMenuWidget::hover(const MenuEntry& entry, bool entered)
{
    // Leaving only removes the highlight; open popups stay until another entry is entered.
    styleEntry(entries_.value(entry.name), entered);
    if (!entered)
        return;
    // popupsAfterHover decides which popups stay open, told whether each list has rows; once
    // filled, the macro list always has at least the greyed line.
    const QStringList open = popupsAfterHover(entry, {macroList_->count() > 0, scriptList_->count() > 0});
    // Every popup outside that set is hidden, including ones opened from other entries.
    for (const QString& name : keyMenuPopups())
        if (!open.contains(name))
            if (QWidget* widget = popup(name))
                widget->hide();
    // Only the entry's own popup is shown, and only if that decision kept it.
    if (!entry.opens.isEmpty() && open.contains(entry.opens))
        showPopup(entry.opens, entry);
}

void KeyMenuWidget::showPopup(const QString& name, const MenuEntry& from)
{
    QWidget* widget = popup(name);
    QFrame* parent = panels_.value(from.panel);
    // An unknown popup or panel shows nothing.
    if (!widget || !parent)
        return;
    const QRect parentRect = parent->geometry();
    // The entry's geometry is relative to its panel, so it is moved into window coordinates.
    const QRect entryRect = entries_.value(from.name)->geometry().translated(parentRect.topLeft());
    const QRect mainRect = panels_.value(MainPanelName)->geometry();
    // The side depends only on the main panel, the look and the window's width, so every sub-panel
    // opened at the same time goes the same way.
    const OpenSide side = subPanelSide(mainRect, look_, window_->width());
    widget->move(subPanelPosition(parentRect, entryRect, widget->size(), side, window_->size()));
    widget->show();
    widget->raise();
}

} // namespace vkm
