/*
 * Tests the button-assignment menu model. It covers the static table of MenuEntry records grouped
 * by panel and name lookup into it. It also covers per-entry texts and captions from the language
 * tables, and which entries a view, profile mode and gun-drive flag show. The remaining tests
 * cover panel sizes and row rectangles, where sub-panels open so they stay inside the window,
 * which popups a hover opens, and what clicking an entry yields. ExpectedMenu restates the table
 * row by row, so any reordering, retagging or renaming fails the first test. The layout tests pass
 * the MenuForm from keyMenuForm into panelLayout, panelSize and subPanelPosition.
 */
#include "shell/key_menu.h"

#include "base/language_table.h"
#include "device/memory_type.h"
#include "image/image_state.h"
#include "image/key_codes.h"

#include <gtest/gtest.h>

namespace vkm {
namespace {

// The menu as the button-assignment page describes it: panel, entry, tag, text key, and the panel or list
// a group entry opens ("click" marks the click-only entries).
struct Row {
    const char* panel;
    const char* entry;
    // Tag 0 marks the two click-only entries. Entries that open a panel or list use tags 1 to 13,
    // and leaf items use ranges from 900 upward grouped by panel.
    int tag;
    const char* textKey;
    // Empty for leaf items; otherwise a panel name, a list name starting with LB_, or "click".
    const char* opens;
};

// Row order must match keyMenuEntries() index by index. Key_FireMacro and Key_TLFireMacro share
// Str208, so the text key alone does not identify an entry.
const Row ExpectedMenu[] = {
    {"Pnl_Main", "Key_Standard", 1, "Str201", "Pnl_MseKey"},
    {"Pnl_Main", "Key_Special", 2, "Str202", "Pnl_Special"},
    {"Pnl_Main", "Key_Media", 3, "Str203", "Pnl_Media"},
    {"Pnl_Main", "Key_WWW", 4, "Str204", "Pnl_WWW"},
    {"Pnl_Main", "Key_MyPC", 5, "Str207", "Pnl_MyPC"},
    {"Pnl_Main", "Key_Assembly", 0, "Str205", "click"},
    {"Pnl_Main", "Key_Macro", 6, "Str206", "LB_Name"},
    {"Pnl_Main", "Key_FireMacro", 0, "Str208", "click"},
    {"Pnl_Main", "Key_TLFireMacro", 13, "Str208", "LB_Script"},
    {"Pnl_MseKey", "Key_Left", 900, "Str210", ""},
    {"Pnl_MseKey", "Key_Right", 901, "Str211", ""},
    {"Pnl_MseKey", "Key_Middle", 902, "Str212", ""},
    {"Pnl_MseKey", "Key_B4", 903, "Str213", ""},
    {"Pnl_MseKey", "Key_B5", 904, "Str214", ""},
    {"Pnl_Special", "Key_CPIKey", 7, "Str220", "Pnl_CPIKey"},
    {"Pnl_Special", "Key_Fire", 8, "Str230", "Pnl_FireKey"},
    {"Pnl_Special", "Key_ACPIKey", 9, "Str240", "Pnl_ACPI"},
    {"Pnl_Special", "Key_ProfileKey", 10, "Str250", "Pnl_Profile"},
    {"Pnl_Special", "Key_AIM", 1000, "Str260", ""},
    {"Pnl_Special", "Key_LEDMode", 1001, "Str261", ""},
    {"Pnl_Special", "Key_LEDSwitch", 1002, "Str262", ""},
    {"Pnl_Special", "Key_BtnEFT", 1003, "Str263", ""},
    {"Pnl_Special", "Key_ReportRate", 1004, "Str264", ""},
    {"Pnl_Special", "Key_KeyOff", 1007, "Str277", ""},
    {"Pnl_Special", "Key_FireMacroKey", 1005, "Str265", ""},
    {"Pnl_Special", "Key_FireMacroOff", 1006, "Str266", ""},
    {"Pnl_Special", "Key_AdjustXY", 12, "Str267", "Pnl_AdjustXY"},
    {"Pnl_Media", "Key_PlayPause", 1100, "Str270", ""},
    {"Pnl_Media", "Key_Stop", 1101, "Str271", ""},
    {"Pnl_Media", "Key_PreviousTrack", 1102, "Str272", ""},
    {"Pnl_Media", "Key_NextTrack", 1103, "Str273", ""},
    {"Pnl_Media", "Key_VolumePlus", 1104, "Str274", ""},
    {"Pnl_Media", "Key_VolumeMinus", 1105, "Str275", ""},
    {"Pnl_Media", "Key_Mute", 1106, "Str276", ""},
    {"Pnl_WWW", "Key_WWWHome", 1200, "Str280", ""},
    {"Pnl_WWW", "Key_WWWSearch", 1201, "Str281", ""},
    {"Pnl_WWW", "Key_WWWBack", 1202, "Str282", ""},
    {"Pnl_WWW", "Key_WWWForward", 1203, "Str283", ""},
    {"Pnl_WWW", "Key_WWWStop", 1204, "Str284", ""},
    {"Pnl_WWW", "Key_WWWRefresh", 1205, "Str285", ""},
    {"Pnl_WWW", "Key_WWWFavorites", 1206, "Str286", ""},
    {"Pnl_MyPC", "Key_Computer", 1300, "Str290", ""},
    {"Pnl_MyPC", "Key_Calculator", 1301, "Str291", ""},
    {"Pnl_MyPC", "Key_EMail", 1302, "Str292", ""},
    {"Pnl_MyPC", "Key_Desktop", 1303, "Str293", ""},
    {"Pnl_CPIKey", "Key_CPI", 2000, "Str221", ""},
    {"Pnl_CPIKey", "Key_CPII", 2001, "Str222", ""},
    {"Pnl_CPIKey", "Key_CPID", 2002, "Str223", ""},
    {"Pnl_FireKey", "Key_Fire1", 2100, "Str231", ""},
    {"Pnl_FireKey", "Key_Fire2", 2101, "Str232", ""},
    {"Pnl_FireKey", "Key_Fire3", 2102, "Str233", ""},
    {"Pnl_ACPI", "Key_PowerDown", 2200, "Str241", ""},
    {"Pnl_ACPI", "Key_Sleep", 2201, "Str242", ""},
    {"Pnl_ACPI", "Key_WakeUp", 2202, "Str243", ""},
    {"Pnl_Profile", "Key_Profile1", 2300, "Str251", ""},
    {"Pnl_Profile", "Key_Profile2", 2301, "Str252", ""},
    {"Pnl_Profile", "Key_Profile3", 2302, "Str253", ""},
    {"Pnl_Profile", "Key_Profile", 2303, "Str254", ""},
    {"Pnl_AdjustXY", "Key_AdjustXYFn", 2400, "Str268", ""},
    {"Pnl_AdjustXY", "Key_AdjustXYSwitch", 2401, "Str269", ""},
};

// Reduces a layout to its entry names, so a whole panel can be compared with one QStringList.
QStringList namesOf(const QList<PlacedEntry>& placed)
{
    QStringList names;
    for (const PlacedEntry& p : placed)
        names << p.entry->name;
    return names;
}

// The memory type changes what keyCodeOfMenuTag and chooseMenuEntry return. With Flash,
// Key_FireMacroKey yields no code (see ClickingAnEntry), so I2C gives every item a code.
ImageState i2cState()
{
    ImageState state;
    state.mouseMemoryType = MemoryType::I2C;
    return state;
}

TEST(KeyMenu, TableHoldsEveryPanelAndEntryInOrder)
{
    const auto entries = keyMenuEntries();
    // Fatal, so the loop below never reads past the end of ExpectedMenu.
    ASSERT_EQ(entries.size(), std::size(ExpectedMenu));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const MenuEntry& entry = entries[i];
        const Row& row = ExpectedMenu[i];
        EXPECT_EQ(entry.panel, QLatin1String(row.panel)) << row.entry;
        EXPECT_EQ(entry.name, QLatin1String(row.entry));
        EXPECT_EQ(entry.tag, row.tag) << row.entry;
        EXPECT_EQ(entry.textKey, QLatin1String(row.textKey)) << row.entry;
        // Entries with the AssemblyDialog and FirePage roles are compared as "click", since the
        // table marks them that way instead of naming something they open.
        const bool clickOnly = entry.role == EntryRole::AssemblyDialog || entry.role == EntryRole::FirePage;
        EXPECT_EQ(clickOnly ? QStringLiteral("click") : QString(entry.opens), QLatin1String(row.opens)) << row.entry;
        // Comparing addresses proves that findMenuEntry returns the table's own element, not a
        // copy.
        EXPECT_EQ(findMenuEntry(QLatin1String(row.entry)), &entry);
    }
    EXPECT_EQ(findMenuEntry(QStringLiteral("Key_Nothing")), nullptr);
}

TEST(KeyMenu, EveryEntryHasItsCodeItsPanelAndItsTexts)
{
    const ImageState state = i2cState();
    for (const MenuEntry& entry : keyMenuEntries()) {
        if (entry.role == EntryRole::Item) {
            // Every item's code is eight characters long, like the "01010000" expected in
            // ClickingAnEntry.
            EXPECT_EQ(keyCodeOfMenuTag(entry.tag, state).size(), 8) << entry.name.data();
        }
        if (entry.role == EntryRole::SubPanel) {
            // A sub-panel must be a known panel and must report the entry's own panel as its
            // parent. Hovering relies on this to walk the chain from a panel back up to Pnl_Main.
            EXPECT_TRUE(keyMenuPanels().contains(entry.opens)) << entry.name.data();
            EXPECT_EQ(parentPanelOf(entry.opens), entry.panel) << entry.name.data();
        }
        // Language sets are numbered from 1 to LanguageSetCount inclusive, and every set must give
        // each entry some text.
        for (int set = 1; set <= LanguageSetCount; ++set)
            EXPECT_FALSE(menuEntryText(entry, languageTable(set)).isEmpty()) << entry.name.data() << " set " << set;
    }
    // The popups are every panel except Pnl_Main, plus the two lists LB_Name and LB_Script, so
    // their count is panels - 1 + 2.
    EXPECT_EQ(keyMenuPopups().size(), keyMenuPanels().size() + 1); // all but Pnl_Main, plus the two lists
    EXPECT_FALSE(keyMenuPopups().contains(MainPanelName));
}

TEST(KeyMenu, CaptionsCarryTheMarker)
{
    struct Case {
        int set;
        const char* entry;
        const char* caption;
        const char* text;
    };
    // A caption is " * " followed by the entry's text. In these cases, set 2 gives the English
    // text and set 1 the Chinese.
    const Case cases[] = {
        {2, "Key_Left", " * Left Key", "Left Key"},          {1, "Key_Left", " * 左键", "左键"},
        {2, "Key_FireMacro", " * Fire Macro", "Fire Macro"}, {1, "Key_TLFireMacro", " * 枪键设置", "枪键设置"},
        {2, "Key_KeyOff", " * Key Off", "Key Off"},
    };
    for (const Case& c : cases) {
        const MenuEntry* entry = findMenuEntry(QLatin1String(c.entry));
        ASSERT_NE(entry, nullptr) << c.entry;
        EXPECT_EQ(menuEntryCaption(*entry, languageTable(c.set)), QString::fromUtf8(c.caption)) << c.entry;
        EXPECT_EQ(menuEntryText(*entry, languageTable(c.set)), QString::fromUtf8(c.text)) << c.entry;
    }
    // Entries that open a panel or list get a marker named "ST_" plus the part after "Key_". Leaf
    // items get an empty name.
    EXPECT_EQ(groupMarkerName(*findMenuEntry(QStringLiteral("Key_TLFireMacro"))), "ST_TLFireMacro");
    EXPECT_EQ(groupMarkerName(*findMenuEntry(QStringLiteral("Key_CPIKey"))), "ST_CPIKey");
    EXPECT_EQ(groupMarkerName(*findMenuEntry(QStringLiteral("Key_Left"))), "");
}

TEST(KeyMenu, PanelHeightsMatchTheModeLook)
{
    const KeyMenuLook look;
    for (const ProfileMode mode : {ProfileMode::Office, ProfileMode::Game, ProfileMode::Third})
        for (const bool gunDrive : {false, true}) {
            // The picture-form panel heights must equal the heights modeMenuLook reports for the
            // same mode and gun-drive flag.
            const ModeMenuLook modeLook = modeMenuLook(mode, gunDrive, false);
            const MenuForm form = keyMenuForm(MenuView::Picture, mode, gunDrive);
            EXPECT_EQ(panelSize(MainPanelName, form, look).height(), modeLook.mainPanelHeight)
                << static_cast<int>(mode) << gunDrive;
            EXPECT_EQ(panelSize(SpecialPanelName, form, look).height(), modeLook.specialPanelHeight)
                << static_cast<int>(mode) << gunDrive;
        }
    // The engineering form: every entry.
    const MenuForm grid = keyMenuForm(MenuView::Grid, ProfileMode::Office, false);
    // Rows are 24 high inside a 1-pixel border. The grid's main panel shows 8 entries, 8 * 24 + 2
    // = 194, at the 190 main width.
    EXPECT_EQ(panelSize(MainPanelName, grid, look), QSize(190, 194));
    // Pnl_Special shows all 13 of its entries, 13 * 24 + 2 = 314, at the 166 special width.
    EXPECT_EQ(panelSize(SpecialPanelName, grid, look), QSize(166, 314));
    // Pnl_Profile shows 4 entries, 4 * 24 + 2 = 98, at the 154 width shared by the other panels.
    EXPECT_EQ(panelSize(QStringLiteral("Pnl_Profile"), grid, look), QSize(154, 98));
}

TEST(KeyMenu, ShownEntriesDependOnViewAndMode)
{
    struct Case {
        const char* name;
        MenuView view;
        ProfileMode mode;
        bool gunDrive;
        const char* panel;
        QStringList entries;
    };
    // These seven main entries always show. Key_FireMacro is added only for game mode in the
    // picture view with gunDrive true; Key_TLFireMacro only in the grid view.
    const QStringList narrowMain{"Key_Standard", "Key_Special",  "Key_Media", "Key_WWW",
                                 "Key_MyPC",     "Key_Assembly", "Key_Macro"};
    // In the picture view, Office hides Key_Profile1 and Game hides Key_Profile2, while Third and
    // the grid view show all four. The Special case shows that the fire macro entries stay in
    // table order after Key_KeyOff.
    const Case cases[] = {
        {"office picture", MenuView::Picture, ProfileMode::Office, true, "Pnl_Main", narrowMain},
        {"game picture with fire macros", MenuView::Picture, ProfileMode::Game, true, "Pnl_Main",
         narrowMain + QStringList{"Key_FireMacro"}},
        {"game picture without fire macros", MenuView::Picture, ProfileMode::Game, false, "Pnl_Main", narrowMain},
        {"grid", MenuView::Grid, ProfileMode::Game, false, "Pnl_Main", narrowMain + QStringList{"Key_TLFireMacro"}},
        {"office profiles",
         MenuView::Picture,
         ProfileMode::Office,
         false,
         "Pnl_Profile",
         {"Key_Profile2", "Key_Profile3", "Key_Profile"}},
        {"game profiles",
         MenuView::Picture,
         ProfileMode::Game,
         false,
         "Pnl_Profile",
         {"Key_Profile1", "Key_Profile3", "Key_Profile"}},
        {"third mode profiles",
         MenuView::Picture,
         ProfileMode::Third,
         false,
         "Pnl_Profile",
         {"Key_Profile1", "Key_Profile2", "Key_Profile3", "Key_Profile"}},
        {"grid profiles",
         MenuView::Grid,
         ProfileMode::Office,
         false,
         "Pnl_Profile",
         {"Key_Profile1", "Key_Profile2", "Key_Profile3", "Key_Profile"}},
        {"tall special panel ends with the fire macro entries",
         MenuView::Picture,
         ProfileMode::Game,
         true,
         "Pnl_Special",
         {"Key_CPIKey", "Key_Fire", "Key_ACPIKey", "Key_ProfileKey", "Key_AIM", "Key_LEDMode", "Key_LEDSwitch",
          "Key_BtnEFT", "Key_ReportRate", "Key_KeyOff", "Key_FireMacroKey", "Key_FireMacroOff", "Key_AdjustXY"}},
    };
    const KeyMenuLook look;
    for (const Case& c : cases) {
        // The panel name and form go in together, so the same entry list can lay out differently
        // in each view and mode.
        const QList<PlacedEntry> placed =
            panelLayout(QLatin1String(c.panel), keyMenuForm(c.view, c.mode, c.gunDrive), look);
        EXPECT_EQ(namesOf(placed), c.entries) << c.name;
        // Rows stack from y = 1 at 24 pixels each and span the panel width minus the 2 border
        // pixels. The third main entry at the 190 default width is therefore QRect(1, 49, 188,
        // 24).
        for (qsizetype i = 0; i < placed.size(); ++i)
            EXPECT_EQ(placed[i].rect,
                      QRect(1, 1 + 24 * static_cast<int>(i), panelWidth(QLatin1String(c.panel), look) - 2, 24))
                << c.name << " entry " << i;
    }
}

TEST(KeyMenu, LookComesFromLayoutGroupG)
{
    // Only the given keys are read from section org2. The hover background comes from the three
    // Color_G_SP channels, and a missing key keeps its default.
    const IniDocument document = parseLayoutText("[org2]\nM_L_W=200\nSP_L_W=170\nColor_G_SP_R=9\nColor_G_SP_G=8\n"
                                                 "Color_G_SP_B=7\nSize_G=12\n");
    const KeyMenuLook look = readKeyMenuLook(LayoutSection(document, QStringLiteral("org2")));
    EXPECT_EQ(look.mainWidth, 200);
    EXPECT_EQ(look.specialWidth, 170);
    // Pnl_Media and every other panel besides the main and special ones take otherWidth.
    EXPECT_EQ(look.otherWidth, 154); // missing: the shipped width
    EXPECT_EQ(look.hoverBackground, (RgbColor{9, 8, 7}));
    EXPECT_EQ(look.fontSize, 12);
    EXPECT_EQ(panelWidth(QStringLiteral("Pnl_Media"), look), 154);
    EXPECT_EQ(panelWidth(MainPanelName, look), 200);

    // The shipped layout, loaded as number 1, has the same 190/166/154 widths as a default
    // KeyMenuLook, which the grid sizes above rely on.
    const KeyMenuLook shipped = readKeyMenuLook(LayoutSection::load(1));
    EXPECT_EQ(QList<int>({shipped.mainWidth, shipped.specialWidth, shipped.otherWidth}), QList<int>({190, 166, 154}));
}

TEST(KeyMenu, SubPanelPlacementKeepsInsideTheWindow)
{
    struct Case {
        const char* name;
        QRect parent;
        QRect entry;
        QSize popup;
        OpenSide side;
        QPoint position;
    };
    // All the positions below are clamped against this 1030 x 662 window.
    const QSize window(1030, 662);
    // Right: 300 + 190 + 1 = 491. Left: 600 - 166 = 434. Bottom exactly: 348 + 314 = 662 stays
    // top-aligned. Past the bottom: 593 + 24 - 314 = 303. A 700-high popup is pinned at y = 0. 100
    // - 154 < 0 is pinned at x = 0. 991 + 166 > 1030 is pinned at 1030 - 166 = 864.
    const Case cases[] = {
        {"to the right, top-aligned",
         {300, 100, 190, 194},
         {301, 125, 188, 24},
         {166, 314},
         OpenSide::Right,
         {491, 125}},
        {"to the left: right edge on the parent's left edge",
         {600, 100, 190, 194},
         {601, 125, 188, 24},
         {166, 314},
         OpenSide::Left,
         {434, 125}},
        {"reaching the bottom exactly stays top-aligned",
         {300, 300, 190, 194},
         {301, 348, 188, 24},
         {166, 314},
         OpenSide::Right,
         {491, 348}},
        {"passing the bottom: bottom-aligned with the entry",
         {300, 400, 190, 194},
         {301, 593, 188, 24},
         {166, 314},
         OpenSide::Right,
         {491, 303}},
        {"taller than the room above: kept at the top",
         {300, 20, 190, 194},
         {301, 21, 188, 24},
         {154, 700},
         OpenSide::Right,
         {491, 0}},
        {"no room on the left: kept at the left edge",
         {100, 100, 166, 314},
         {101, 125, 164, 24},
         {154, 98},
         OpenSide::Left,
         {0, 125}},
        {"no room on the right: kept at the right edge",
         {800, 100, 190, 194},
         {801, 125, 188, 24},
         {166, 314},
         OpenSide::Right,
         {864, 125}},
    };
    // subPanelPosition returns only the top-left corner; the popup size is one of its inputs, not
    // its output.
    for (const Case& c : cases)
        EXPECT_EQ(subPanelPosition(c.parent, c.entry, c.popup, c.side, window), c.position) << c.name;
}

TEST(KeyMenu, OpenMenusNeverLeaveTheWindowNorCoverEachOther)
{
    const QSize window(1030, 662);
    const KeyMenuLook look;
    // The grid form shows every entry, so its panels are the largest and give the hardest fit.
    const MenuForm form = keyMenuForm(MenuView::Grid, ProfileMode::Office, false);
    const QSize mainSize = panelSize(MainPanelName, form, look);
    const QRect windowRect(QPoint(0, 0), window);

    // The deepest chain: Pnl_Main > Key_Special > Pnl_Special > Key_AdjustXY (its last entry) > Pnl_AdjustXY.
    auto entryIn = [&](const QRect& panel, const char* entryName) {
        // Finds the entry's row in its own panel's layout and moves it by the panel's top-left
        // into window coordinates. Returns an empty rect when the name is not found.
        for (const PlacedEntry& p : panelLayout(QString(findMenuEntry(QLatin1String(entryName))->panel), form, look))
            if (p.entry->name == QLatin1String(entryName))
                return p.rect.translated(panel.topLeft());
        return QRect();
    };
    // Main-panel positions are sampled every 23 pixels across and 19 down, over every spot where
    // the main panel fits.
    for (int x = 0; x + mainSize.width() <= window.width(); x += 23)
        for (int y = 0; y + mainSize.height() <= window.height(); y += 19) {
            const QRect main(QPoint(x, y), mainSize);
            // The side is chosen once from the main panel and reused for the deeper panel, so the
            // whole chain opens the same way.
            const OpenSide side = subPanelSide(main, look, window.width());
            const QRect special(subPanelPosition(main, entryIn(main, "Key_Special"),
                                                 panelSize(SpecialPanelName, form, look), side, window),
                                panelSize(SpecialPanelName, form, look));
            const QSize adjustSize = panelSize(QStringLiteral("Pnl_AdjustXY"), form, look);
            const QRect adjust(subPanelPosition(special, entryIn(special, "Key_AdjustXY"), adjustSize, side, window),
                               adjustSize);
            // ASSERT stops at the first failing position, so a broken placement reports one
            // coordinate instead of hundreds.
            ASSERT_TRUE(windowRect.contains(special) && windowRect.contains(adjust)) << x << "," << y;
            ASSERT_FALSE(special.intersects(main) || adjust.intersects(special) || adjust.intersects(main))
                << x << "," << y;
        }
}

TEST(KeyMenu, HoveringOpensTheEntrysChain)
{
    struct Case {
        const char* entry;
        MenuListContents lists;
        QStringList open;
    };
    // Hovering opens the chain below Pnl_Main down to the hovered entry's panel, plus what the
    // entry opens. In these cases, the first MenuListContents flag gates LB_Name and the second
    // gates LB_Script. Click-only entries open nothing.
    const Case cases[] = {
        {"Key_Standard", {}, {"Pnl_MseKey"}},
        {"Key_Left", {}, {"Pnl_MseKey"}},
        {"Key_CPIKey", {}, {"Pnl_Special", "Pnl_CPIKey"}},
        {"Key_AIM", {}, {"Pnl_Special"}},
        {"Key_AdjustXYFn", {}, {"Pnl_Special", "Pnl_AdjustXY"}},
        {"Key_Assembly", {true, true}, {}},
        {"Key_FireMacro", {true, true}, {}},
        {"Key_Macro", {true, false}, {"LB_Name"}},
        {"Key_Macro", {false, true}, {}},
        {"Key_TLFireMacro", {false, true}, {"LB_Script"}},
        {"Key_TLFireMacro", {true, false}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(popupsAfterHover(*findMenuEntry(QLatin1String(c.entry)), c.lists), c.open) << c.entry;
}

TEST(KeyMenu, ClickingAnEntry)
{
    struct Case {
        const char* entry;
        MemoryType memory;
        MenuAction action;
        const char* code;
        const char* text;
    };
    // Key_FireMacroKey gives a code only with I2C memory; with Flash it does nothing. Entries that
    // open panels or lists do nothing on click, and the two click-only entries open their dialog
    // or page.
    const Case cases[] = {
        {"Key_Left", MemoryType::I2C, MenuAction::AssignCode, "01010000", "Left Key"},
        {"Key_Desktop", MemoryType::Flash, MenuAction::AssignCode, "02080700", "Desktop"},
        {"Key_FireMacroKey", MemoryType::I2C, MenuAction::AssignCode, "1006A0FF", "Fire Macro Key"},
        {"Key_FireMacroKey", MemoryType::Flash, MenuAction::None, "", ""},
        {"Key_Assembly", MemoryType::I2C, MenuAction::OpenAssemblyDialog, "", ""},
        {"Key_FireMacro", MemoryType::I2C, MenuAction::OpenFirePage, "", ""},
        {"Key_Special", MemoryType::I2C, MenuAction::None, "", ""},
        {"Key_Macro", MemoryType::I2C, MenuAction::None, "", ""},
    };
    for (const Case& c : cases) {
        ImageState state;
        state.mouseMemoryType = c.memory;
        // Language set 2 gives the English texts, such as "Left Key".
        const MenuChoice choice = chooseMenuEntry(*findMenuEntry(QLatin1String(c.entry)), state, languageTable(2));
        EXPECT_EQ(choice.action, c.action) << c.entry;
        EXPECT_EQ(choice.code, QLatin1String(c.code)) << c.entry;
        EXPECT_EQ(choice.text, QLatin1String(c.text)) << c.entry;
    }
}

} // namespace
} // namespace vkm
