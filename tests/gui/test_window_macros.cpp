/*
 * Drives the window's macro page through its three lists: the library, the mouse's macros, and the
 * rows of the chosen macro. Everything is done by clicks on named controls and by typed keys.
 * MacroPageFlows starts set 2 on the Macro page and empties the library in SetUp, because the
 * library file outlives each test. Its helpers answer the naming and value dialogs by typing and
 * confirming. They import a scripted macro by exporting it to a temporary file and importing that
 * file. They also reopen the library file to check what was saved. The tests cover names, refused
 * files, context panels, value limits, row pictures and the insert panel's layout.
 */
#include "window_fixture.h"

#include "gui/file_dialogs.h"
#include "macros/library_edits.h"
#include "macros/macro_library.h"
#include "support/result_check.h"
#include "support/temp_dir.h"

#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QStandardPaths>

namespace vkm::test {
namespace {

class MacroPageFlows : public WindowTest {
protected:
    // Every test begins on set 2's Macro page with an empty library.
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true); // the library goes to the test folder, not the user's
        start(2);
        arrive();
        clickBar("Macro");
        ASSERT_TRUE(control("LB_PCMacroName")->isVisible());
        // deleteFirst removes entry 0 each time, so the loop runs once for each entry present at
        // the start.
        for (int i = libraryList()->count(); i > 0; --i)
            deleteFirst(); // the library lives in the user's data folder of earlier tests too
    }

    QListWidget* libraryList() { return control<QListWidget>("LB_PCMacroName"); }

    // Types `text` into `field` of the open dialog `form`, as the keyboard gives it.
    void type(const QString& form, const QString& field, const QString& text)
    {
        // A failed ASSERT here returns only from this helper; the calling test carries on.
        QWidget* dialog = control(form);
        ASSERT_NE(dialog, nullptr) << form.toStdString();
        auto* edit = dialog->findChild<QLineEdit*>(field);
        edit->setFocus();
        // Each character goes as a key press that carries only its text, so the edit's limits
        // apply just as they do to typing.
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
    }

    void confirm(const QString& form)
    {
        click(QStringLiteral("IB_Confirm"));
        // Waits for the dialog to disappear before the caller reads the results.
        runUntil([this, form] { return control(form) == nullptr; });
    }

    // Answers the open dialog `form`: types `text` into `field` and confirms.
    void answer(const QString& form, const QString& field, const QString& text)
    {
        type(form, field, text);
        confirm(form);
    }

    // Imports a macro named "Keys" whose rows are the lines of `script` after its delay-mode line, and
    // shows it.
    void importMacro(const QStringList& script)
    {
        // The temporary folder lasts only for this call; the macro is imported from it before the
        // folder goes.
        TempDir dir;
        MacroLibrary source;
        source.filePath = dir.path("source.bin");
        // A separate library gets the name in slot 0 and the compiled script, then that one macro
        // is exported, which writes keys.bin.
        MacroNameStrToUnicode(source, 0, QStringLiteral("Keys"));
        ASSERT_TRUE(compileScriptIntoSlot(source, 0, script).done());
        ASSERT_TRUE(succeeded(exportOneMacro(source, 0, dir.path("keys"))));
        chooseFile(dir.path("keys.bin"));
        // A right click on the empty list still opens the library panel, which offers
        // Btn_ImportOne.
        clickListAt(libraryList(), QPoint(10, 10), Qt::RightButton); // the library is empty
        click(QStringLiteral("Btn_ImportOne"));
        // Resets the file dialog's answerer once the import has used it.
        fileDialogs::setAnswerer({});
        ASSERT_EQ(libraryList()->count(), 1);
        // A left click on the imported entry shows its rows in LB_macro.
        clickListItem(libraryList(), 0, Qt::LeftButton);
    }

    QStringList rowTexts()
    {
        QStringList texts;
        auto* rows = control<QListWidget>("LB_macro");
        for (int i = 0; i < rows->count(); ++i)
            texts << rows->item(i)->text();
        return texts;
    }

    // What the library file holds for the first slot (line 0 is the delay-mode line).
    QStringList storedScript()
    {
        MacroLibrary stored;
        // Reopens the library file with set 2's language table, so what is checked is what was
        // saved, not what the window shows.
        EXPECT_TRUE(succeeded(openMacroLibrary(stored, {}, languageTable(2))));
        return slotScript(stored.entries[0]);
    }

    void openRowMenu(int row, const QString& command)
    {
        // A right click on the row opens the row panel, then the named command in it is clicked.
        clickListItem(control<QListWidget>("LB_macro"), row, Qt::RightButton);
        click(command);
    }

    void openInsertPanelOnRow(int row)
    {
        clickListItem(control<QListWidget>("LB_macro"), row, Qt::RightButton);
        click(QStringLiteral("Btn_Insert"));
        // The insert panel must be showing before the caller uses its fields.
        ASSERT_TRUE(control("Gb_Insert")->isVisible());
    }

    void deleteFirst()
    {
        clickListItem(libraryList(), 0, Qt::RightButton);
        click(QStringLiteral("Btn_DelPCMacro"));
    }
};

TEST_F(MacroPageFlows, NewMacroNamesAreUniqueAndTheContextPanelDeletes)
{
    click(QStringLiteral("Btn_New"));
    answer(QStringLiteral("Form3"), QStringLiteral("Edt_MacroName"), QStringLiteral("Jump12345"));
    ASSERT_EQ(libraryList()->count(), 1);
    EXPECT_EQ(libraryList()->item(0)->text(), "Jump1234"); // at most 8 characters can be typed
    click(QStringLiteral("Btn_New"));
    answer(QStringLiteral("Form3"), QStringLiteral("Edt_MacroName"), QStringLiteral("Jump1234"));
    EXPECT_EQ(libraryList()->count(), 1);
    // A second macro of the same name is refused with a message and not added.
    EXPECT_TRUE(shownMessages.contains("This macro already exists"));

    clickListItem(libraryList(), 0, Qt::RightButton);
    EXPECT_TRUE(control("Pnl_PCMacro")->isVisible());
    click(QStringLiteral("Btn_DelPCMacro"));
    EXPECT_EQ(libraryList()->count(), 0);
    EXPECT_FALSE(control("Pnl_PCMacro")->isVisible());
}

TEST_F(MacroPageFlows, AForeignLibraryFileIsRefusedInTheWindow)
{
    click(QStringLiteral("Btn_New"));
    answer(QStringLiteral("Form3"), QStringLiteral("Edt_MacroName"), QStringLiteral("Keep"));
    // The library file's bytes are kept before the import, to compare with afterwards.
    const QString libraryPath = libraryFilePath({});
    QFile file(libraryPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    TempDir dir;
    // 1000 bytes of 'x', which are not a macro library.
    const QString foreign = dir.write("foreign.bin", QByteArray(1000, 'x'));
    chooseFile(foreign);
    clickListItem(libraryList(), 0, Qt::RightButton);
    click(QStringLiteral("Btn_Import"));
    fileDialogs::setAnswerer({});
    ASSERT_FALSE(shownMessages.isEmpty());
    EXPECT_TRUE(shownMessages.last().contains("not a macro library")) << shownMessages.last().toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The library file is unchanged byte for byte, and the list still holds one macro.
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(libraryList()->count(), 1);
}

// The library's file commands tell a refusal in a message, say nothing done on the status line, and leave
// the library as it was.
TEST_F(MacroPageFlows, TheLibrarysFileCommandsTellARefusalAndKeepTheLibrary)
{
    TempDir dir;
    MacroLibrary source;
    source.filePath = dir.path("source.bin");
    MacroNameStrToUnicode(source, 0, QStringLiteral("Twice"));
    // The script is the delay-mode line and one row.
    ASSERT_TRUE(compileScriptIntoSlot(source, 0, {"10", "1 A CODE:8204"}).done());
    ASSERT_TRUE(succeeded(exportOneMacro(source, 0, dir.path("twice"))));
    const QString macroFile = dir.path("twice.bin");
    // Every file dialog answers with the exported macro, for the import that fills the library.
    fileDialogs::setAnswerer([&](fileDialogs::Purpose, const QString&) { return macroFile; });
    clickListAt(libraryList(), QPoint(10, 10), Qt::RightButton); // the library is empty
    click(QStringLiteral("Btn_ImportOne"));
    ASSERT_EQ(libraryList()->count(), 1);

    // A path inside a folder that does not exist, so the exports cannot write there.
    const QString noFolder = dir.path("missing/macros");
    struct Case {
        const char* name;
        const char* command;
        QString path;
        QString told; // the message's words, or empty for any
    };
    // Importing a macro the library already holds must show Str106; the export cases only need
    // exactly one message.
    const Case cases[] = {
        {"import a macro the library holds", "Btn_ImportOne", macroFile, languageTable(2).text("Str106")},
        {"export the library where no folder is", "Btn_Export", noFolder, {}},
        {"export the macro chosen where no folder is", "Btn_ExportOne", noFolder, {}},
    };
    auto* status = control<QLabel>(QStringLiteral("lbl_Content"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shownMessages.clear();
        const QString statusBefore = status->text();
        // The answerer captures c by reference; it stays valid while this iteration runs its
        // commands.
        fileDialogs::setAnswerer([&](fileDialogs::Purpose, const QString&) { return c.path; });
        clickListItem(libraryList(), 0, Qt::RightButton);
        click(QLatin1String(c.command));
        ASSERT_EQ(shownMessages.size(), 1);
        if (!c.told.isEmpty())
            EXPECT_EQ(shownMessages.last(), c.told);
        // The status line is unchanged, since nothing was done.
        EXPECT_EQ(status->text(), statusBefore);
        EXPECT_EQ(libraryList()->count(), 1);
        // No file appears at the missing folder's path.
        EXPECT_FALSE(QFile::exists(noFolder + QStringLiteral(".bin")));
    }
    // The answerers captured locals of this test, so they are cleared before those locals go.
    fileDialogs::setAnswerer({});
}

TEST_F(MacroPageFlows, AddToMouseFillsTheMouseList)
{
    click(QStringLiteral("Btn_New"));
    answer(QStringLiteral("Form3"), QStringLiteral("Edt_MacroName"), QStringLiteral("Mouse"));
    clickListItem(libraryList(), 0, Qt::RightButton);
    click(QStringLiteral("Btn_AddMacro"));
    auto* mouseList = control<QListWidget>("LB_MacroName");
    ASSERT_EQ(mouseList->count(), 1);
    EXPECT_EQ(mouseList->item(0)->text(), "Mouse");
    clickListItem(libraryList(), 0, Qt::RightButton);
    click(QStringLiteral("Btn_AddMacro"));
    // Adding the same macro a second time leaves one entry and shows the duplicate message.
    EXPECT_EQ(mouseList->count(), 1);
    EXPECT_TRUE(shownMessages.contains("This macro already exists"));
}

// One delay-mode line followed by six rows, each of a different kind.
const QStringList EveryKind = {"10", "1 A CODE:8204", "0 30", "2 A CODE:0204", "3 04FE0A", "7 FD0A", "8 FC"};

// A right click on a list opens that list's own panel at the pointer and chooses the row under it; a click
// below the rows chooses none; one macro is chosen on the page at a time, and a left click shows its rows.
TEST_F(MacroPageFlows, EachListOpensItsOwnPanelAndShowsWhatIsChosen)
{
    importMacro(EveryKind); // "Keys" in slot 0, with six rows
    click(QStringLiteral("Btn_New"));
    answer(QStringLiteral("Form3"), QStringLiteral("Edt_MacroName"), QStringLiteral("Empty"));
    clickListItem(libraryList(), 0, Qt::RightButton);
    click(QStringLiteral("Btn_AddMacro"));
    auto* mouseList = control<QListWidget>("LB_MacroName");
    auto* rows = control<QListWidget>("LB_macro");
    ASSERT_EQ(mouseList->count(), 1);
    // The row index only when the current item is also selected, otherwise -1; a current item can
    // remain after its selection is cleared.
    const auto selectedRow = [](QListWidget* list) {
        return list->currentItem() && list->currentItem()->isSelected() ? list->currentRow() : -1;
    };
    // A point 4 pixels above the viewport's bottom, which is below the last row as long as the
    // rows do not fill the list.
    const auto below = [](QListWidget* list) { return QPoint(10, list->viewport()->height() - 4); };
    const QStringList libraryEntries{"Btn_NewMacro",  "Btn_ImportOne", "Btn_Export",     "Btn_Import",
                                     "Btn_ExportOne", "Btn_NewName",   "Btn_DelPCMacro", "Btn_AddMacro"};
    struct Case {
        const char* name;
        QListWidget* list;
        int row; // -1: below the rows
        Qt::MouseButton button;
        const char* panel; // the panel open afterwards, or none
        QStringList entries;
        int libraryRow; // chosen afterwards in each list, -1 for none
        int mouseRow;
        int shownRows; // rows of LB_macro, -1: not checked
    };
    // The cases run in order and each starts from the state the last one left, e.g. the right
    // click on a row keeps library row 0, chosen by the left click before it.
    const Case cases[] = {
        {"right on the second macro", libraryList(), 1, Qt::RightButton, "Pnl_PCMacro", libraryEntries, 1, -1, -1},
        {"left on the first macro", libraryList(), 0, Qt::LeftButton, nullptr, {}, 0, -1, 6},
        {"right on the mouse's macro", mouseList, 0, Qt::RightButton, "Pnl_DevMacro", {"Btn_DelMacro"}, -1, 0, -1},
        {"right below the library", libraryList(), -1, Qt::RightButton, "Pnl_PCMacro", libraryEntries, -1, -1, -1},
        {"right below the mouse's macros", mouseList, -1, Qt::RightButton, nullptr, {}, -1, -1, -1},
        {"left on the first macro again", libraryList(), 0, Qt::LeftButton, nullptr, {}, 0, -1, 6},
        {"right on a row", rows, 2, Qt::RightButton, "Pnl_DevContent", {"Btn_Edit", "Btn_Insert", "Btn_Del"}, 0, -1, 6},
        {"left on the empty macro", libraryList(), 1, Qt::LeftButton, nullptr, {}, 1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Row -1 clicks below the rows instead of on one.
        if (c.row < 0)
            clickListAt(c.list, below(c.list), c.button);
        else
            clickListItem(c.list, c.row, c.button);
        // Of the three panels, only the expected one, if any, is visible.
        for (const char* panel : {"Pnl_PCMacro", "Pnl_DevMacro", "Pnl_DevContent"})
            EXPECT_EQ(control(QLatin1String(panel))->isVisible(), c.panel && qstrcmp(panel, c.panel) == 0) << panel;
        if (c.panel) {
            QWidget* panel = control(QLatin1String(c.panel));
            QStringList entries;
            // Entries are listed in the order findChildren returns them, which the expected lists
            // follow.
            for (const CaptionLabel* entry : panel->findChildren<CaptionLabel*>())
                entries << entry->objectName();
            EXPECT_EQ(entries, c.entries);
            const QRect opened(panel->mapTo(window.get(), QPoint(0, 0)), panel->size());
            const QPoint pointer = c.list->viewport()->mapTo(
                window.get(), c.row < 0 ? below(c.list) : c.list->visualItemRect(c.list->item(c.row)).center());
            // Only the panel's left edge is compared with the pointer's x.
            EXPECT_EQ(opened.left(), pointer.x()) << "the panel opens at the pointer";
        }
        EXPECT_EQ(selectedRow(libraryList()), c.libraryRow);
        EXPECT_EQ(selectedRow(mouseList), c.mouseRow);
        if (c.shownRows >= 0)
            EXPECT_EQ(rows->count(), c.shownRows);
    }
}

TEST_F(MacroPageFlows, TheValueDialogsEditTheirRowWithinTheirLimits)
{
    importMacro(EveryKind);
    // Each edit opens the row's value dialog, clears the field, types and confirms. Out-of-range
    // values are clamped, e.g. a repeat of 300 becomes 254 and 0 becomes 1. 7x0000 loses its
    // letter, becomes 70000, and is clamped to 65535.
    const struct {
        int row;
        const char* form;
        const char* field;
        const char* typed; // letters are refused by the number fields
        const char* row_text;
        const char* stored;
    } edits[] = {{1, "Form5", "Edt_EditTime", "7x0000", "65535 ms", "0 65535"},
                 {4, "Form7", "Edt_EditTime", "300", "Rep-Start  254", "7 FDFE"},
                 {4, "Form7", "Edt_EditTime", "0", "Rep-Start  1", "7 FD01"}};
    for (const auto& e : edits) {
        openRowMenu(e.row, QStringLiteral("Btn_Edit"));
        auto* field = control(QLatin1String(e.form))->findChild<QLineEdit*>(QLatin1String(e.field));
        field->clear();
        answer(QLatin1String(e.form), QLatin1String(e.field), QLatin1String(e.typed));
        EXPECT_EQ(rowTexts()[e.row], e.row_text) << e.typed;
        EXPECT_EQ(storedScript()[e.row + 1], e.stored) << e.typed;
    }

    // Row 3 is the move: X keeps -5, and Y typed as 300 is clamped to 127; FB and 7F are -5 and
    // 127 as signed bytes.
    openRowMenu(3, QStringLiteral("Btn_Edit"));
    control("Form6")->findChild<QLineEdit*>("Edt_EditX")->clear();
    control("Form6")->findChild<QLineEdit*>("Edt_EditY")->clear();
    type(QStringLiteral("Form6"), QStringLiteral("Edt_EditX"), QStringLiteral("-5"));
    type(QStringLiteral("Form6"), QStringLiteral("Edt_EditY"), QStringLiteral("300"));
    confirm(QStringLiteral("Form6"));
    EXPECT_EQ(rowTexts()[3], "X: -5  Y: 127");
    EXPECT_EQ(storedScript()[4], "3 04FB7F");
}

TEST_F(MacroPageFlows, TheKeyDialogTakesTheKeyPressedAndTheCloseBoxChangesNothing)
{
    importMacro(EveryKind);
    openRowMenu(2, QStringLiteral("Btn_Edit"));
    auto* field = control("Form4")->findChild<QLineEdit*>("Edt_EditKey");
    QKeyEvent keyB(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, 56, 0, 0, QStringLiteral("b")); // X keycode of B
    QApplication::sendEvent(field, &keyB);
    EXPECT_EQ(field->text(), "B");
    confirm(QStringLiteral("Form4"));
    EXPECT_EQ(rowTexts()[2], "B");
    EXPECT_EQ(storedScript()[3], "2 B CODE:0205"); // still a release

    openRowMenu(0, QStringLiteral("Btn_Edit"));
    QApplication::sendEvent(control("Form4")->findChild<QLineEdit*>("Edt_EditKey"), &keyB);
    // The close box throws away the key pressed for row 0, so the stored press keeps A.
    click(QStringLiteral("IB_Close"));
    runUntil([this] { return control("Form4") == nullptr; });
    EXPECT_EQ(storedScript()[1], "1 A CODE:8204");
    // The library list is usable again once the dialog has closed.
    EXPECT_TRUE(libraryList()->isEnabled());
}

TEST_F(MacroPageFlows, EachKindOfRowHasItsOwnPicture)
{
    importMacro(EveryKind);
    auto* rows = control<QListWidget>("LB_macro");
    QApplication::processEvents(); // the rows are laid out
    const QImage shown = rows->viewport()->grab().toImage();
    // The picture area at the left of row `row`.
    const auto picture = [&](int row) {
        const QRect r = rows->visualItemRect(rows->item(row));
        // A square as tall as the row, taken from the row's left edge, where the row draws its
        // picture.
        return shown.copy(r.left(), r.top(), r.height(), r.height());
    };
    // The background is sampled one pixel inside row 1's top-left corner.
    const QColor background = shown.pixelColor(rows->visualItemRect(rows->item(1)).topLeft() + QPoint(1, 1));
    for (int row = 0; row < rows->count(); ++row) {
        const QImage own = picture(row);
        bool drawn = false;
        for (int y = 0; y < own.height() && !drawn; ++y)
            for (int x = 0; x < own.width() && !drawn; ++x)
                drawn = own.pixelColor(x, y) != background;
        EXPECT_TRUE(drawn) << row;
        // Each picture differs from every earlier one, so no two kinds share a picture.
        for (int other = 0; other < row; ++other)
            EXPECT_NE(own, picture(other)) << row << " " << other;
    }
}

TEST_F(MacroPageFlows, AMacroAddedToTheMouseIsOfferedUnderBaseMacro)
{
    importMacro(EveryKind);
    clickListItem(libraryList(), 0, Qt::RightButton);
    click(QStringLiteral("Btn_AddMacro"));
    // Key 4 on the Main page, and hovering its macro entry opens the chooser listing the mouse's
    // macros.
    clickBar("Main");
    click(QStringLiteral("Key4"));
    hover(QStringLiteral("Key_Macro"));
    auto* chooser = control<QListWidget>(QStringLiteral("LB_Name"));
    ASSERT_TRUE(chooser->isVisible());
    ASSERT_EQ(chooser->count(), 1);
    EXPECT_EQ(chooser->item(0)->text(), "Keys");
}

TEST_F(MacroPageFlows, UnpluggingTheMouseEmptiesTheMouseList)
{
    importMacro({"10", "1 A CODE:8204", "2 A CODE:0204"});
    clickListItem(libraryList(), 0, Qt::RightButton);
    click(QStringLiteral("Btn_AddMacro"));
    auto* mouseList = control<QListWidget>("LB_MacroName");
    ASSERT_EQ(mouseList->count(), 1);
    clickListItem(mouseList, 0, Qt::LeftButton);
    ASSERT_EQ(rowTexts().size(), 2);
    mouse.unplug();
    // A monitor tick is run directly, so the unplug is noticed without waiting for a timer.
    window->session().monitor().tick();
    EXPECT_EQ(mouseList->count(), 0);
    EXPECT_TRUE(rowTexts().isEmpty());
}

TEST_F(MacroPageFlows, TheInsertPanelPlacesADelayAfterTheRowAndSavesIt)
{
    importMacro({"10", "1 A CODE:8204", "2 A CODE:0204"});
    ASSERT_EQ(rowTexts().size(), 2);
    openInsertPanelOnRow(0);
    EXPECT_FALSE(control("IB_RecDelay")->isVisible()); // the panel takes the place of the delay options
    // While the panel is open, the library and Start are disabled.
    EXPECT_FALSE(libraryList()->isEnabled());
    EXPECT_FALSE(control("Btn_Start")->isEnabled());
    auto* kinds = control<QComboBox>("CB_Insert");
    EXPECT_EQ(kinds->currentIndex(), 0);
    // The panel offers eight kinds; the last, index 7, is the stop of a repeat.
    EXPECT_EQ(kinds->itemText(7), "Insert Stop Repeat");
    kinds->setCurrentIndex(1); // Insert Delay Back
    control<QLineEdit>("Edt_InsertDelay")->setText(QStringLiteral("120"));
    click(QStringLiteral("Btn_OK"));

    EXPECT_FALSE(control("Gb_Insert")->isVisible());
    EXPECT_TRUE(control("IB_RecDelay")->isVisible());
    EXPECT_TRUE(libraryList()->isEnabled());
    // The new row becomes current, right after row 0.
    EXPECT_EQ(control<QListWidget>("LB_macro")->currentRow(), 1);
    EXPECT_EQ(rowTexts().size(), 3);
    EXPECT_EQ(rowTexts()[1], "120 ms");
    // The delay is stored as 0 120, between the press and the release.
    EXPECT_EQ(storedScript().mid(1), (QStringList{"1 A CODE:8204", "0 120", "2 A CODE:0204"}));
}

TEST_F(MacroPageFlows, TheInsertPanelShowsTheFieldsOfEachKindAndCancelKeepsTheMacro)
{
    importMacro({"10", "1 A CODE:8204", "2 A CODE:0204"});
    openInsertPanelOnRow(1);
    auto* kinds = control<QComboBox>("CB_Insert");
    const struct {
        int index;
        const char* shown;
        const char* hidden;
    } kindsShown[] = {{0, "Edt_InsertDelay", "Btn_InsertStart"},
                      {2, "Btn_InsertStart", "edt_XAxisValue"},
                      {4, "edt_XAxisValue", "edt_Repeat"},
                      {6, "edt_Repeat", "Edt_InsertDelay"}};
    // Each kind shows its own field and hides the field of another kind.
    for (const auto& k : kindsShown) {
        kinds->setCurrentIndex(k.index);
        EXPECT_TRUE(control(QLatin1String(k.shown))->isVisible()) << k.index;
        EXPECT_FALSE(control(QLatin1String(k.hidden))->isVisible()) << k.index;
    }
    EXPECT_TRUE(control("edt_Repeat")->isEnabled());
    kinds->setCurrentIndex(7);
    EXPECT_FALSE(control("edt_Repeat")->isEnabled()); // the end of a repeat carries no count
    kinds->setCurrentIndex(4);
    // Cancel, even after switching kind, leaves the macro and the current row as they were.
    click(QStringLiteral("Btn_Cancel"));
    EXPECT_FALSE(control("Gb_Insert")->isVisible());
    EXPECT_EQ(rowTexts().size(), 2);
    EXPECT_EQ(control<QListWidget>("LB_macro")->currentRow(), 1);
    EXPECT_EQ(storedScript().mid(1), (QStringList{"1 A CODE:8204", "2 A CODE:0204"}));

    openInsertPanelOnRow(1);
    kinds->setCurrentIndex(4); // Insert X/Y axis Front
    control<QLineEdit>("edt_XAxisValue")->setText(QStringLiteral("-128"));
    control<QLineEdit>("edt_YAxisValue")->setText(QStringLiteral("127"));
    click(QStringLiteral("Btn_OK"));
    EXPECT_EQ(rowTexts()[1], "X: -128  Y: 127");
    // -128 and 127 are stored as 80 and 7F.
    EXPECT_EQ(storedScript()[2], "3 04807F");
}

TEST_F(MacroPageFlows, TheInsertPanelShowsItsTextsWholeAndCoversNoButton)
{
    importMacro({"10", "1 A CODE:8204", "2 A CODE:0204"}); // kept in the library for the next start
    const int kinds[] = {0, 2, 4, 6};                      // a delay, a key, a move, a repeat
    for (int set : {1, 2}) {
        // A new window for each set; the library file keeps the imported macro.
        window.reset();
        start(set);
        arrive();
        clickBar("Macro");
        clickListItem(libraryList(), 0, Qt::LeftButton);
        openInsertPanelOnRow(0);
        QWidget* panel = control("Gb_Insert");
        const QRect panelInWindow(panel->mapTo(window.get(), QPoint(0, 0)), panel->size());
        // The current page's reset button must stay visible and uncovered.
        QWidget* reset = control(QStringLiteral("Btn_Confirm1_%1").arg(window->currentPage()));
        ASSERT_TRUE(reset && reset->isVisible());
        EXPECT_FALSE(QRect(reset->mapTo(window.get(), QPoint(0, 0)), reset->size()).intersects(panelInWindow))
            << "set " << set << ": the panel covers the Reset button";
        // The kind's picture in the panel's lower right corner stays clear of the panel's buttons.
        const int pictureSide = 45;
        // A 45-pixel square set 7 pixels in from the panel's right and bottom edges.
        const QRect kindPicture(panel->width() - pictureSide - 7, panel->height() - pictureSide - 7, pictureSide,
                                pictureSide);
        for (int kind : kinds) {
            control<QComboBox>("CB_Insert")->setCurrentIndex(kind);
            for (QWidget* part : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // The base picture fills the panel, so it is skipped.
                if (!part->isVisible() || part->objectName() == QLatin1String("Img_InsertBase"))
                    continue;
                SCOPED_TRACE(testing::Message()
                             << "set " << set << ", kind " << kind << ", " << part->objectName().toStdString());
                EXPECT_TRUE(panel->rect().contains(part->geometry())) << "inside the panel";
                EXPECT_FALSE(part->geometry().intersects(kindPicture)) << "clear of the kind's picture";
                auto* label = qobject_cast<QLabel*>(part);
                if (label && !label->text().trimmed().isEmpty()) {
                    // A label's text must fit its contents width in its own font, so none is cut
                    // off.
                    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()),
                              label->contentsRect().width())
                        << label->text().toStdString() << " fits";
                }
            }
        }
        // The panel is cancelled before the next set.
        click(QStringLiteral("Btn_Cancel"));
    }
}

} // namespace
} // namespace vkm::test
