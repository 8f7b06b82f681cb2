#pragma once

#include "shell/layout_ini.h"
#include "shell/menu_placement.h"
#include "shell/profile_mode.h"

#include <QLatin1String>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <span>

namespace vkm {

struct ImageState;
class LanguageTable;

// The cascading key menu that opens over a button: its panels, their entries in order, and what each entry
// does. Widgets are built from this table; every control takes the entry's or panel's name as object name.

enum class EntryRole {
    SubPanel,       // hovering opens the panel `opens`
    MacroList,      // hovering opens the onboard macro chooser LB_Name when it has entries
    ScriptList,     // hovering opens the fire macro script list LB_Script when it has entries
    Item,           // clicking assigns the code of the entry's tag
    AssemblyDialog, // clicking opens the assembly-key dialog
    FirePage,       // clicking opens the fire macro page
};

// When an entry is part of its panel.
enum class EntryCondition {
    Always,
    PictureFireMacros, // picture view, with fire macros offered
    GridView,          // engineering grid only
    FireMacros,        // whenever fire macros are offered (always in the grid view)
    Profile1Switch,    // unless the profile sub-menu hides Key_Profile1
    Profile2Switch,    // unless the profile sub-menu hides Key_Profile2
};

struct MenuEntry {
    QLatin1String name;  // object name, "Key_Left"
    QLatin1String panel; // the panel holding it, "Pnl_MseKey"
    int tag = 0;         // key menu tag (keyCodeOfMenuTag for items); 0 for the click-only entries
    QLatin1String textKey;
    EntryRole role = EntryRole::Item;
    QLatin1String opens; // panel or list opened by a group entry; empty for the others
    EntryCondition shownWhen = EntryCondition::Always;
};

inline const QLatin1String MainPanelName("Pnl_Main");
inline const QLatin1String SpecialPanelName("Pnl_Special");
inline const QLatin1String MacroChooserName("LB_Name");
inline const QLatin1String ScriptListName("LB_Script");
// The one greyed line of LB_Name when the mouse holds no onboard macros.
inline const QLatin1String NoMacrosTextKey("Str857");
// Drawn at the right end of every group entry.
inline const QLatin1String GroupMarkerText(">>");

// Every entry of every panel: panels in keyMenuPanels() order, entries top to bottom.
std::span<const MenuEntry> keyMenuEntries();
// Pnl_Main first, then its sub-panels, then those of Pnl_Special.
const QStringList& keyMenuPanels();
// The sub-panels and lists that open from Pnl_Main and below (every panel but Pnl_Main, LB_Name, LB_Script).
const QStringList& keyMenuPopups();

const MenuEntry* findMenuEntry(const QString& name);
// The panel holding the group entry that opens `popup`; empty for Pnl_Main and unknown names.
QString parentPanelOf(const QString& popup);
// Object name of the ">>" marker of a group entry: "ST_" + the entry's name after "Key_"; empty for others.
QString groupMarkerName(const MenuEntry& entry);

// " " + Str200 + " " + the entry's text.
QString menuEntryCaption(const MenuEntry& entry, const LanguageTable& table);
// The entry's text alone: what a button shows once the entry is chosen.
QString menuEntryText(const MenuEntry& entry, const LanguageTable& table);

// Which entries the panels hold at the moment.
struct MenuForm {
    MenuView view = MenuView::Picture;
    bool fireMacros = false;                   // tall panels: the fire macro entries are shown
    ProfileSubMenu profileEntries{true, true}; // Key_Profile1 / Key_Profile2 shown
    bool operator==(const MenuForm&) const = default;
};

// The form of the menu in a view: the engineering grid shows every entry; the picture view shows the fire
// macro entries in game mode when the layout offers fire macros (GD_Enable), and hides the profile switch
// to the shown profile (office and game mode; third mode shows all four).
MenuForm keyMenuForm(MenuView view, ProfileMode mode, bool gunDriveEnabled);
bool entryShown(const MenuEntry& entry, const MenuForm& form);

// Look of the menus from layout group G: font size, colours, and widths of the main menu (M_L_W), the
// special-key menu (SP_L_W) and every other sub-panel and the two lists (O_L_W).
struct KeyMenuLook {
    int fontSize = 10;
    RgbColor text{255, 255, 255};
    RgbColor background{31, 31, 31};
    RgbColor border{249, 100, 1};
    RgbColor hoverText{255, 255, 255};
    RgbColor hoverBackground{1, 83, 133};
    int mainWidth = 190;
    int specialWidth = 166;
    int otherWidth = 154;
};
KeyMenuLook readKeyMenuLook(const LayoutSection& section);

inline constexpr int MenuEntryHeight = 24;
inline constexpr int MenuBorderWidth = 1;

int panelWidth(const QString& panel, const KeyMenuLook& look);

// A shown entry and its place inside its panel.
struct PlacedEntry {
    const MenuEntry* entry = nullptr;
    QRect rect;
};
// The shown entries of a panel stacked from the top inside the panel's border, each the panel's inner width.
QList<PlacedEntry> panelLayout(const QString& panel, const MenuForm& form, const KeyMenuLook& look);
// The panel just holds its shown entries and its border.
QSize panelSize(const QString& panel, const MenuForm& form, const KeyMenuLook& look);

// Which side sub-panels open on. Pnl_Main's sub-panels open to its right while the window has room for
// the main panel and two sub-panel levels there (Pnl_Special and one of its sub-panels, 2 pixels apart);
// otherwise to its left. Pnl_Special's sub-panels open on the same side as Pnl_Special.
enum class OpenSide { Right, Left };
OpenSide subPanelSide(const QRect& mainPanel, const KeyMenuLook& look, int windowWidth);

// Top-left of a sub-panel (or list) of size `popup` opened from `entry` of `parentPanel` (both in window
// coordinates): 2 pixels right of the entry, or right edge on the parent's left edge; top-aligned with the
// entry unless it would pass the window's bottom, then bottom-aligned with it. Always kept inside the window.
QPoint subPanelPosition(const QRect& parentPanel, const QRect& entry, const QSize& popup, OpenSide side,
                        const QSize& window);

// What the two lists hold, for the group entries that open them.
struct MenuListContents {
    bool macros = false;
    bool scripts = false;
};
// The sub-panels and lists open once the pointer is on `entry` (Pnl_Main stays open): the panels leading to
// the entry's panel, plus what the entry opens. Every other name of keyMenuPopups() closes.
QStringList popupsAfterHover(const MenuEntry& entry, MenuListContents lists);

// What a click on an entry does.
enum class MenuAction { None, AssignCode, OpenAssemblyDialog, OpenFirePage };
struct MenuChoice {
    MenuAction action = MenuAction::None;
    QString code; // AssignCode: the key function code
    QString text; // AssignCode: what the button shows
};
// Group entries do nothing on a click; an item whose tag yields no code (the fire macro key without a
// stored image) assigns nothing.
MenuChoice chooseMenuEntry(const MenuEntry& entry, const ImageState& state, const LanguageTable& table);

} // namespace vkm
