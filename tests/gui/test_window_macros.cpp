#include "window_fixture.h"

#include "gui/file_dialogs.h"
#include "macros/macro_library.h"
#include "support/temp_dir.h"

#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QStandardPaths>

namespace vkm::test {
namespace {

class MacroPageFlows : public WindowTest {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true); // the library goes to the test folder, not the user's
        start(2);
        arrive();
        clickBar("Macro");
        ASSERT_TRUE(control("LB_PCMacroName")->isVisible());
        for (int i = libraryList()->count(); i > 0; --i)
            deleteFirst(); // the library lives in the user's data folder of earlier tests too
    }

    QListWidget* libraryList() { return control<QListWidget>("LB_PCMacroName"); }

    // Answers the open dialog `form`: types `text` into `field` and confirms.
    void answer(const QString& form, const QString& field, const QString& text)
    {
        QWidget* dialog = control(form);
        ASSERT_NE(dialog, nullptr) << form.toStdString();
        auto* edit = dialog->findChild<QLineEdit*>(field);
        edit->setFocus();
        for (const QChar c : text) { // typed as the keyboard gives it
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
        click(QStringLiteral("IB_Confirm"));
        runUntil([this, form] { return control(form) == nullptr; });
    }

    // A click with `button` on item `row` of `list`.
    void clickItem(QListWidget* list, int row, Qt::MouseButton button)
    {
        const QPoint at = list->visualItemRect(list->item(row)).center();
        const QPointF global = list->viewport()->mapToGlobal(QPointF(at));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, button, button, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &release);
    }

    void deleteFirst()
    {
        clickItem(libraryList(), 0, Qt::RightButton);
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
    EXPECT_TRUE(shownMessages.contains("This macro already exists"));

    clickItem(libraryList(), 0, Qt::RightButton);
    EXPECT_TRUE(control("Pnl_PCMacro")->isVisible());
    click(QStringLiteral("Btn_DelPCMacro"));
    EXPECT_EQ(libraryList()->count(), 0);
    EXPECT_FALSE(control("Pnl_PCMacro")->isVisible());
}

TEST_F(MacroPageFlows, AForeignLibraryFileIsRefusedInTheWindow)
{
    click(QStringLiteral("Btn_New"));
    answer(QStringLiteral("Form3"), QStringLiteral("Edt_MacroName"), QStringLiteral("Keep"));
    const QString libraryPath = libraryFilePath({});
    QFile file(libraryPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    TempDir dir;
    const QString foreign = dir.write("foreign.bin", QByteArray(1000, 'x'));
    fileDialogs::setAnswerer([&](fileDialogs::Purpose, const QString&) { return foreign; });
    clickItem(libraryList(), 0, Qt::RightButton);
    click(QStringLiteral("Btn_Import"));
    fileDialogs::setAnswerer({});
    ASSERT_FALSE(shownMessages.isEmpty());
    EXPECT_TRUE(shownMessages.last().contains("not a macro library")) << shownMessages.last().toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(libraryList()->count(), 1);
}

TEST_F(MacroPageFlows, AddToMouseFillsTheMouseList)
{
    click(QStringLiteral("Btn_New"));
    answer(QStringLiteral("Form3"), QStringLiteral("Edt_MacroName"), QStringLiteral("Mouse"));
    clickItem(libraryList(), 0, Qt::RightButton);
    click(QStringLiteral("Btn_AddMacro"));
    auto* mouseList = control<QListWidget>("LB_MacroName");
    ASSERT_EQ(mouseList->count(), 1);
    EXPECT_EQ(mouseList->item(0)->text(), "Mouse");
    clickItem(libraryList(), 0, Qt::RightButton);
    click(QStringLiteral("Btn_AddMacro"));
    EXPECT_EQ(mouseList->count(), 1);
    EXPECT_TRUE(shownMessages.contains("This macro already exists"));
}

} // namespace
} // namespace vkm::test
