/*
 * Defines a menu for assigning key codes as one flat table of entries, each with its panel, text
 * key, role and what it opens. From that table it derives the panel lists, popup parents, the
 * entries a form shows, panel geometry, and the result of hovering over or choosing an entry.
 * Entries of a panel appear in table order, and group entries link the panels into a tree rooted
 * at the main panel. keyMenuForm picks the form, panelLayout and panelSize lay a panel out for it,
 * and subPanelSide and subPanelPosition place a sub-panel. popupsAfterHover and chooseMenuEntry
 * turn pointer actions into open popups or a key assignment.
 */
#include "shell/key_menu.h"

#include "base/language_table.h"
#include "image/key_codes.h"

#include <algorithm>

namespace vkm {
namespace {

using L = QLatin1String;
using R = EntryRole;
using C = EntryCondition;

// Groups get role SubPanel and always show; chooseMenuEntry returns an empty choice for them, so
// their tag is not used there.
constexpr MenuEntry group(const char* name, const char* panel, int tag, const char* textKey, const char* opens)
{
    return {L(name), L(panel), tag, L(textKey), R::SubPanel, L(opens), C::Always};
}

// An item has no opens name, so isGroup is false for it, and choosing it asks keyCodeOfMenuTag for
// the code of its tag.
constexpr MenuEntry item(const char* name, const char* panel, int tag, const char* textKey, C shown = C::Always)
{
    return {L(name), L(panel), tag, L(textKey), R::Item, L(), shown};
}

// Order within a panel is display order. Key_Macro and Key_TLFireMacro also carry an opens name,
// so isGroup, parentPanelOf and groupMarkerName treat them as groups too.
const MenuEntry Entries[] = {
    group("Key_Standard", "Pnl_Main", 1, "Str201", "Pnl_MseKey"),
    group("Key_Special", "Pnl_Main", 2, "Str202", "Pnl_Special"),
    group("Key_Media", "Pnl_Main", 3, "Str203", "Pnl_Media"),
    group("Key_WWW", "Pnl_Main", 4, "Str204", "Pnl_WWW"),
    group("Key_MyPC", "Pnl_Main", 5, "Str207", "Pnl_MyPC"),
    {L("Key_Assembly"), L("Pnl_Main"), 0, L("Str205"), R::AssemblyDialog, L(), C::Always},
    {L("Key_Macro"), L("Pnl_Main"), 6, L("Str206"), R::MacroList, L("LB_Name"), C::Always},
    {L("Key_FireMacro"), L("Pnl_Main"), 0, L("Str208"), R::FirePage, L(), C::PictureFireMacros},
    {L("Key_TLFireMacro"), L("Pnl_Main"), 13, L("Str208"), R::ScriptList, L("LB_Script"), C::GridView},

    item("Key_Left", "Pnl_MseKey", 900, "Str210"),
    item("Key_Right", "Pnl_MseKey", 901, "Str211"),
    item("Key_Middle", "Pnl_MseKey", 902, "Str212"),
    item("Key_B4", "Pnl_MseKey", 903, "Str213"),
    item("Key_B5", "Pnl_MseKey", 904, "Str214"),

    // The last three show only in the tall form of the panel.
    group("Key_CPIKey", "Pnl_Special", 7, "Str220", "Pnl_CPIKey"),
    group("Key_Fire", "Pnl_Special", 8, "Str230", "Pnl_FireKey"),
    group("Key_ACPIKey", "Pnl_Special", 9, "Str240", "Pnl_ACPI"),
    group("Key_ProfileKey", "Pnl_Special", 10, "Str250", "Pnl_Profile"),
    item("Key_AIM", "Pnl_Special", 1000, "Str260"),
    item("Key_LEDMode", "Pnl_Special", 1001, "Str261"),
    item("Key_LEDSwitch", "Pnl_Special", 1002, "Str262"),
    item("Key_BtnEFT", "Pnl_Special", 1003, "Str263"),
    item("Key_ReportRate", "Pnl_Special", 1004, "Str264"),
    item("Key_KeyOff", "Pnl_Special", 1007, "Str277"),
    item("Key_FireMacroKey", "Pnl_Special", 1005, "Str265", C::FireMacros),
    item("Key_FireMacroOff", "Pnl_Special", 1006, "Str266", C::FireMacros),
    {L("Key_AdjustXY"), L("Pnl_Special"), 12, L("Str267"), R::SubPanel, L("Pnl_AdjustXY"), C::FireMacros},

    item("Key_PlayPause", "Pnl_Media", 1100, "Str270"),
    item("Key_Stop", "Pnl_Media", 1101, "Str271"),
    item("Key_PreviousTrack", "Pnl_Media", 1102, "Str272"),
    item("Key_NextTrack", "Pnl_Media", 1103, "Str273"),
    item("Key_VolumePlus", "Pnl_Media", 1104, "Str274"),
    item("Key_VolumeMinus", "Pnl_Media", 1105, "Str275"),
    item("Key_Mute", "Pnl_Media", 1106, "Str276"),

    item("Key_WWWHome", "Pnl_WWW", 1200, "Str280"),
    item("Key_WWWSearch", "Pnl_WWW", 1201, "Str281"),
    item("Key_WWWBack", "Pnl_WWW", 1202, "Str282"),
    item("Key_WWWForward", "Pnl_WWW", 1203, "Str283"),
    item("Key_WWWStop", "Pnl_WWW", 1204, "Str284"),
    item("Key_WWWRefresh", "Pnl_WWW", 1205, "Str285"),
    item("Key_WWWFavorites", "Pnl_WWW", 1206, "Str286"),

    item("Key_Computer", "Pnl_MyPC", 1300, "Str290"),
    item("Key_Calculator", "Pnl_MyPC", 1301, "Str291"),
    item("Key_EMail", "Pnl_MyPC", 1302, "Str292"),
    item("Key_Desktop", "Pnl_MyPC", 1303, "Str293"),

    item("Key_CPI", "Pnl_CPIKey", 2000, "Str221"),
    item("Key_CPII", "Pnl_CPIKey", 2001, "Str222"),
    item("Key_CPID", "Pnl_CPIKey", 2002, "Str223"),

    item("Key_Fire1", "Pnl_FireKey", 2100, "Str231"),
    item("Key_Fire2", "Pnl_FireKey", 2101, "Str232"),
    item("Key_Fire3", "Pnl_FireKey", 2102, "Str233"),

    item("Key_PowerDown", "Pnl_ACPI", 2200, "Str241"),
    item("Key_Sleep", "Pnl_ACPI", 2201, "Str242"),
    item("Key_WakeUp", "Pnl_ACPI", 2202, "Str243"),

    item("Key_Profile1", "Pnl_Profile", 2300, "Str251", C::Profile1Switch),
    item("Key_Profile2", "Pnl_Profile", 2301, "Str252", C::Profile2Switch),
    item("Key_Profile3", "Pnl_Profile", 2302, "Str253"),
    item("Key_Profile", "Pnl_Profile", 2303, "Str254"),

    item("Key_AdjustXYFn", "Pnl_AdjustXY", 2400, "Str268"),
    item("Key_AdjustXYSwitch", "Pnl_AdjustXY", 2401, "Str269"),
};

// subPanelSide also adds this gap twice in its room check. A sub-panel opened to the left is
// placed with no gap.
constexpr int SubPanelGap = 2; // between a group entry and the sub-panel it opens

bool isGroup(const MenuEntry& entry)
{
    return !entry.opens.isEmpty();
}

// The popups that must be open for `panel` to show, outermost first; empty for Pnl_Main.
QStringList popupChain(const QString& panel)
{
    QStringList chain;
    // Walks parent links up to the main panel, and an unknown panel has an empty parent, which
    // ends the walk. Example: Pnl_CPIKey gives Pnl_Special, then Pnl_CPIKey. The loop ends only
    // because no chain of opens names leads back to itself.
    for (QString current = panel; current != MainPanelName && !current.isEmpty(); current = parentPanelOf(current))
        chain.prepend(current);
    return chain;
}

} // namespace

std::span<const MenuEntry> keyMenuEntries()
{
    return Entries;
}

const QStringList& keyMenuPanels()
{
    // Built once on the first call, in order of each panel's first entry, so Pnl_Main comes first.
    static const QStringList panels = [] {
        QStringList names;
        for (const MenuEntry& entry : Entries)
            if (!names.contains(entry.panel))
                names.append(entry.panel);
        return names;
    }();
    return panels;
}

const QStringList& keyMenuPopups()
{
    static const QStringList popups = [] {
        QStringList names = keyMenuPanels();
        names.removeAll(MainPanelName);
        names << MacroChooserName << ScriptListName;
        return names;
    }();
    return popups;
}

const MenuEntry* findMenuEntry(const QString& name)
{
    const auto found = std::find_if(std::begin(Entries), std::end(Entries),
                                    [&](const MenuEntry& entry) { return entry.name == name; });
    return found == std::end(Entries) ? nullptr : &*found;
}

QString parentPanelOf(const QString& popup)
{
    // Returns the panel of the first group whose opens name equals popup; the main panel and
    // unknown names give an empty string.
    for (const MenuEntry& entry : Entries)
        if (isGroup(entry) && entry.opens == popup)
            return entry.panel;
    return {};
}

QString groupMarkerName(const MenuEntry& entry)
{
    if (!isGroup(entry))
        return {};
    // Example: Key_Standard gives ST_Standard. This assumes the name starts with "Key_", which
    // holds for every table entry.
    return QStringLiteral("ST_") + entry.name.mid(QLatin1String("Key_").size());
}

QString menuEntryText(const MenuEntry& entry, const LanguageTable& table)
{
    return table.text(entry.textKey);
}

QString menuEntryCaption(const MenuEntry& entry, const LanguageTable& table)
{
    const QChar blank(QLatin1Char(' '));
    // Builds a blank, the Str200 text, a blank, then the entry's own text, giving " <Str200 text>
    // <entry text>".
    return blank + table.text(QStringLiteral("Str200")) + blank + menuEntryText(entry, table);
}

MenuForm keyMenuForm(MenuView view, ProfileMode mode, bool gunDriveEnabled)
{
    // The grid view always shows fire macros and both profile entries.
    if (view == MenuView::Grid)
        return {MenuView::Grid, true, {true, true}};
    const ModeMenuLook look = modeMenuLook(mode, gunDriveEnabled, false);
    const MenuForm tall{MenuView::Picture, true, {true, true}};
    // Fire macros show only when the mode's main panel is at least as tall as the main panel in
    // the tall picture form. That is eight entries (seven Always plus Key_FireMacro) plus two
    // borders. The default look is passed because the height does not depend on widths.
    const bool fireMacros = look.mainPanelHeight >= panelSize(MainPanelName, tall, KeyMenuLook{}).height();
    // A mode with no profile sub-menu setting shows both profile entries.
    return {MenuView::Picture, fireMacros, look.subMenu.value_or(ProfileSubMenu{true, true})};
}

bool entryShown(const MenuEntry& entry, const MenuForm& form)
{
    switch (entry.shownWhen) {
    case C::Always:
        return true;
    case C::PictureFireMacros:
        return form.view == MenuView::Picture && form.fireMacros;
    case C::GridView:
        return form.view == MenuView::Grid;
    case C::FireMacros:
        return form.fireMacros;
    case C::Profile1Switch:
        return form.profileEntries.profile1Shown;
    case C::Profile2Switch:
        return form.profileEntries.profile2Shown;
    }
    return false;
}

KeyMenuLook readKeyMenuLook(const LayoutSection& section)
{
    const KeyMenuLook fallback;
    // Each read passes the matching value of the default-constructed look as its fallback.
    KeyMenuLook look;
    look.fontSize = section.integer(QStringLiteral("Size_G"), fallback.fontSize);
    look.text = section.color(QStringLiteral("Color_G"), fallback.text);
    look.background = section.color(QStringLiteral("Color_G_Back"), fallback.background);
    look.border = section.color(QStringLiteral("Color_G_Border"), fallback.border);
    look.hoverText = section.color(QStringLiteral("Color_G_SF"), fallback.hoverText);
    look.hoverBackground = section.color(QStringLiteral("Color_G_SP"), fallback.hoverBackground);
    look.mainWidth = section.integer(QStringLiteral("M_L_W"), fallback.mainWidth);
    look.specialWidth = section.integer(QStringLiteral("SP_L_W"), fallback.specialWidth);
    look.otherWidth = section.integer(QStringLiteral("O_L_W"), fallback.otherWidth);
    return look;
}

int panelWidth(const QString& panel, const KeyMenuLook& look)
{
    if (panel == MainPanelName)
        return look.mainWidth;
    if (panel == SpecialPanelName)
        return look.specialWidth;
    return look.otherWidth;
}

QList<PlacedEntry> panelLayout(const QString& panel, const MenuForm& form, const KeyMenuLook& look)
{
    // Entries span the panel's width inside a border on each side.
    const int innerWidth = panelWidth(panel, look) - 2 * MenuBorderWidth;
    QList<PlacedEntry> placed;
    for (const MenuEntry& entry : Entries) {
        if (entry.panel != panel || !entryShown(entry, form))
            continue;
        // Hidden entries take no slot. Example: the third shown entry sits at top MenuBorderWidth
        // + 2 * MenuEntryHeight.
        const int top = MenuBorderWidth + static_cast<int>(placed.size()) * MenuEntryHeight;
        placed.append({&entry, QRect(MenuBorderWidth, top, innerWidth, MenuEntryHeight)});
    }
    return placed;
}

QSize panelSize(const QString& panel, const MenuForm& form, const KeyMenuLook& look)
{
    // The height counts only shown entries: n entries give n * MenuEntryHeight + 2 *
    // MenuBorderWidth.
    const auto shown = static_cast<int>(panelLayout(panel, form, look).size());
    return {panelWidth(panel, look), shown * MenuEntryHeight + 2 * MenuBorderWidth};
}

OpenSide subPanelSide(const QRect& mainPanel, const KeyMenuLook& look, int windowWidth)
{
    // Checks for room for two more levels to the right. Example: with the main panel at x 100,
    // width 150, special width 160 and other width 140, 100 + 150 + 2 + 160 + 2 + 140 = 554. So a
    // 600-wide window opens to the right and a 500-wide one opens to the left.
    const int rightmost =
        mainPanel.x() + mainPanel.width() + SubPanelGap + look.specialWidth + SubPanelGap + look.otherWidth;
    return rightmost <= windowWidth ? OpenSide::Right : OpenSide::Left;
}

QPoint subPanelPosition(const QRect& parentPanel, const QRect& entry, const QSize& popup, OpenSide side,
                        const QSize& window)
{
    // On the right, the popup starts just past the entry's right edge plus the gap. On the left,
    // the popup's right edge meets the parent panel's left edge.
    int left = side == OpenSide::Right ? entry.x() + entry.width() + SubPanelGap : parentPanel.x() - popup.width();
    int top = entry.y();
    // A popup that would overflow the bottom is moved up so its bottom lines up with the entry's
    // bottom.
    if (top + popup.height() > window.height())
        top = entry.y() + entry.height() - popup.height();
    // Clamped into the window, and because max is applied last, a popup larger than the window
    // ends up at 0. Example: with a window 800 wide and a popup 200 wide, left 700 becomes 600.
    left = std::max(0, std::min(left, window.width() - popup.width()));
    top = std::max(0, std::min(top, window.height() - popup.height()));
    return {left, top};
}

QStringList popupsAfterHover(const MenuEntry& entry, MenuListContents lists)
{
    QStringList open = popupChain(entry.panel);
    // The macro and script lists open only when they have contents, while a sub-panel group always
    // opens its panel.
    const bool opensSomething = entry.role == R::SubPanel || (entry.role == R::MacroList && lists.macros) ||
                                (entry.role == R::ScriptList && lists.scripts);
    if (opensSomething)
        open.append(entry.opens);
    return open;
}

MenuChoice chooseMenuEntry(const MenuEntry& entry, const ImageState& state, const LanguageTable& table)
{
    switch (entry.role) {
    case R::Item: {
        const QString code = keyCodeOfMenuTag(entry.tag, state);
        // When keyCodeOfMenuTag gives an empty code for the current image state, nothing is
        // chosen.
        if (code.isEmpty())
            return {};
        return {MenuAction::AssignCode, code, menuEntryText(entry, table)};
    }
    case R::AssemblyDialog:
        return {MenuAction::OpenAssemblyDialog, {}, {}};
    case R::FirePage:
        return {MenuAction::OpenFirePage, {}, {}};
    case R::SubPanel:
    case R::MacroList:
    case R::ScriptList:
        // Group and list entries open popups through popupsAfterHover instead, so choosing them
        // returns an empty choice.
        break;
    }
    return {};
}

} // namespace vkm
