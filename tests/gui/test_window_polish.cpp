/*
 * Checks finishing details of the main window: how ticked boxes and the title sit in the assembly
 * key dialog, Escape closing the key menu and that dialog, the folder the file dialogs start in,
 * the lone line of an empty macro chooser, where the update page's picture stands, and a drag on
 * the waiting page ending at its release. Each test brings the window up through the WindowTest
 * fixture with start and arrive, then drives it with clicks and events sent straight to widgets.
 * The helpers open the assembly dialog on a visible key, send Escape, and measure how bright a
 * check box's painted indicator is.
 */
#include "window_fixture.h"

#include "gui/assembly_key_dialog.h"
#include "gui/file_dialogs.h"
#include "macros/onboard_macro_table.h"
#include "shell/layout_ini.h"
#include "support/temp_dir.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QStandardPaths>
#include <QStyleOptionButton>

namespace vkm::test {
namespace {

class WindowPolish : public WindowTest {
protected:
    AssemblyKeyDialog* openAssemblyDialog()
    {
        // Walks up from Key2 to the first visible key, testing Key2 through Key11. For example,
        // with Key2 hidden and Key3 shown, the menu opens on Key3.
        int key = 2; // a button the set shows (its layout hides some)
        while (key < 12 && !control(QStringLiteral("Key%1").arg(key))->isVisible())
            ++key;
        chooseFromKeyMenu(key, QStringLiteral("Key_Assembly"));
        // This is null when no dialog was opened, and the callers assert against that.
        return window->findChild<AssemblyKeyDialog*>();
    }

    static void pressEscape(QWidget* target)
    {
        // sendEvent delivers the press at once, so the window has handled it before the caller's
        // next assertion. No release follows.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }

    // Mean brightness (0..255) of the box's tick indicator as painted.
    static double indicatorBrightness(QCheckBox* box)
    {
        // The indicator rectangle comes from the style in the box's own coordinates, and it is
        // read directly as pixel positions in the grabbed image.
        const QImage picture = box->grab().toImage();
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        double sum = 0;
        int count = 0;
        // Each edge is inset by 2 pixels so the indicator's outline is not counted. A 16×16
        // indicator at 0..15 samples x and y 2..13, which is 144 pixels.
        for (int y = indicator.top() + 2; y <= indicator.bottom() - 2; ++y)
            for (int x = indicator.left() + 2; x <= indicator.right() - 2; ++x, ++count)
                sum += qGray(picture.pixel(x, y));
        // An indicator 4 pixels wide or less leaves count at 0, and the method returns 0 instead
        // of dividing by zero.
        return count ? sum / count : 0;
    }

    // A per-test folder under which the file dialog tests create their subfolders.
    TempDir dir;
};

TEST_F(WindowPolish, TickedAssemblyBoxesStandOutAndTheTitleClearsTheRule)
{
    // Each pass builds the window for one set and resets it at the end, so the next start(set)
    // begins from a fresh window.
    for (int set = 1; set <= 3; ++set) {
        start(set);
        arrive();
        clickBar("Main");
        AssemblyKeyDialog* dialog = openAssemblyDialog();
        ASSERT_NE(dialog, nullptr) << set;
        auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("CB_Shift"));
        const double unticked = indicatorBrightness(box);
        box->setChecked(true);
        const double ticked = indicatorBrightness(box);
        // On the 0..255 grey scale, the ticked indicator must be more than 100 levels brighter
        // than the unticked one.
        EXPECT_GT(ticked - unticked, 100) << "set " << set << ": ticked " << ticked << ", unticked " << unticked;
        // geometry() is relative to the label's parent, so the title's bottom edge must lie above
        // y 258 within the dialog.
        EXPECT_LT(dialog->findChild<QLabel*>(QStringLiteral("lbl_AssemblyTitle"))->geometry().bottom(), 258) << set;
        dialog->close();
        window.reset();
    }
}

TEST_F(WindowPolish, EscapeClosesTheKeyMenuAndTheDialogs)
{
    start();
    arrive();
    // The click opens the key menu. Its panel must be visible before Escape can be shown to hide
    // it.
    click(QStringLiteral("Key2"));
    ASSERT_TRUE(control(MainPanelName)->isVisible());
    pressEscape(window.get());
    EXPECT_FALSE(control(MainPanelName)->isVisible());

    AssemblyKeyDialog* dialog = openAssemblyDialog();
    ASSERT_NE(dialog, nullptr);
    // QPointer turns null once the dialog is deleted, so the loop below can poll it without
    // touching a dangling pointer.
    QPointer<AssemblyKeyDialog> alive(dialog);
    // Escape goes to the dialog's line edit rather than the dialog itself, so this covers Escape
    // pressed while typing.
    pressEscape(dialog->findChild<QLineEdit*>(QStringLiteral("Edt_Assembly")));
    // runUntil keeps events running until the condition holds, which lets a deferred deletion take
    // place.
    EXPECT_TRUE(runUntil([&alive] { return alive.isNull(); })) << "the dialog closes (and deletes itself)";
    EXPECT_FALSE(overlaysShown());
}

TEST_F(WindowPolish, FileDialogsOpenWhereTheLastFileWasChosen)
{
    start();
    arrive();
    QDir(dir.path("sub")).mkpath(QStringLiteral("."));
    // chooseFile sets the path the next file dialog answers with. The Save then remembers that
    // file's folder.
    chooseFile(dir.path("sub/mine.bin"));
    clickBar("Save");
    EXPECT_EQ(fileDialogs::startFolder(), QDir(dir.path("sub")).absolutePath());
    // Load is answered with an empty path, a cancel, and this must leave the folder remembered
    // from the Save.
    chooseFile(QString());
    clickBar("Load");
    EXPECT_EQ(fileDialogs::startFolder(), QDir(dir.path("sub")).absolutePath()) << "a cancel keeps the folder";
}

// A fresh home has no documents folder: the dialogs start at home rather than proposing "Documents" as the
// file's name, and a last folder deleted since is not proposed either.
TEST_F(WindowPolish, FileDialogsStartInAFolderThatExists)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Before any file is chosen, the start folder is the documents location if it is a directory,
    // otherwise home.
    const QString existing = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    EXPECT_EQ(fileDialogs::startFolder(), existing);
    start();
    arrive();
    QDir(dir.path("gone")).mkpath(QStringLiteral("."));
    chooseFile(dir.path("gone/mine.bin"));
    clickBar("Save");
    ASSERT_EQ(fileDialogs::startFolder(), QDir(dir.path("gone")).absolutePath());
    // Once the remembered folder is deleted, startFolder must fall back to the same choice made
    // before any file was chosen.
    QDir(dir.path("gone")).removeRecursively();
    EXPECT_EQ(fileDialogs::startFolder(), existing);
}

TEST_F(WindowPolish, BaseMacroSaysTheMouseHasNoMacros)
{
    start();
    arrive();
    // The mouse starts with no onboard macros, so the chooser should hold only its single
    // explanatory line.
    ASSERT_TRUE(macroNames(window->session().state().onboardMacros).isEmpty());
    click(QStringLiteral("Key4"));
    hover(QStringLiteral("Key_Macro"));
    auto* chooser = control<QListWidget>(MacroChooserName);
    ASSERT_TRUE(chooser->isVisible());
    ASSERT_EQ(chooser->count(), 1);
    EXPECT_EQ(chooser->item(0)->text(), text(2, "Str857"));
    // The single line is a table text with ItemIsEnabled cleared, so a user cannot pick it.
    EXPECT_FALSE(chooser->item(0)->flags().testFlag(Qt::ItemIsEnabled));
    const QString before = keyLabelCaptions().at(3);
    // Emitting itemClicked directly bypasses the disabled flag. This checks that the handler
    // itself ignores the line, so the caption at index 3 must stay the same.
    emit chooser->itemClicked(chooser->item(0));
    EXPECT_EQ(keyLabelCaptions().at(3), before) << "the line assigns nothing";
}

TEST_F(WindowPolish, TheUpdatePictureStandsWhereTheLayoutPutsItClearOfThePageButtons)
{
    start(3); // the set whose layout shows the update page's button
    arrive();
    clickBar("Update");
    const auto inWindow = [this](const QWidget* widget) {
        // Maps each widget into window coordinates, so rectangles from different parents can be
        // compared.
        return QRect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
    };
    const QWidget* picture = control(QStringLiteral("Img_P5"));
    ASSERT_TRUE(picture && picture->isVisible());
    // The picture's top-left must equal the P5 position in set 3's layout section.
    EXPECT_EQ(inWindow(picture).topLeft(), LayoutSection::load(3).position(QStringLiteral("P5")));
    int buttons = 0;
    for (const char* stem : {"Main", "Switch", "Adv", "Breath", "Macro", "Update", "Load", "Lang1", "Lang3"}) {
        const QWidget* button = control(QStringLiteral("Img_%1_5").arg(QLatin1String(stem)));
        ASSERT_TRUE(button) << stem;
        // Buttons hidden by the layout are skipped, but at least 7 of the 9 must be shown and
        // clear of the picture.
        if (!button->isVisible())
            continue;
        ++buttons;
        EXPECT_FALSE(inWindow(picture).intersects(inWindow(button))) << stem;
    }
    EXPECT_GE(buttons, 7) << "the page buttons of set 3 are shown";
}

// A drag that began on the background of the waiting page ends with its release: a later click elsewhere
// neither moves the window nor is swallowed.
TEST_F(WindowPolish, ADragOnTheWaitingPageEndsWithItsRelease)
{
    start();
    ASSERT_TRUE(overlaysShown()) << "the pages wait for the mouse";
    QWidget* overlay = control(QStringLiteral("Disable_All_1"));
    const QPoint grip(500, 40); // the title strip, free of controls
    const QPoint way(30, 20);
    // The pointer on the screen: where it was pressed, then `way` further.
    const QPoint pressed = overlay->mapToGlobal(grip);
    const auto send = [overlay](QEvent::Type type, QPoint global, Qt::MouseButtons held) {
        // The local position is worked out from the global one each time an event is sent. After
        // the window has moved, the release therefore maps to a different local point.
        QMouseEvent event(type, overlay->mapFromGlobal(global), global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(overlay, &event);
    };
    const QPoint before = window->pos();
    send(QEvent::MouseButtonPress, pressed, Qt::LeftButton);
    send(QEvent::MouseMove, pressed + way, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, pressed + way, Qt::NoButton);
    // The window must have moved by exactly `way`: 30 right and 20 down.
    ASSERT_EQ(window->pos(), before + way) << "the window followed the drag";
    arrive();
    ASSERT_FALSE(overlaysShown());
    clickBar("Adv");
    // If the drag were still held, this click would move the window or be swallowed. The page
    // switch below shows it reached its button.
    EXPECT_EQ(window->pos(), before + way);
    EXPECT_TRUE(control(QStringLiteral("Img_P2"))->isVisible()) << "the click reached its button";
}

} // namespace
} // namespace vkm::test
