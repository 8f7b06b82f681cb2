// The fire page is left as every other page is: Esc goes back as Cancel does, and the window's close and
// minimise buttons are there. Its recording editor is reached through the skinned password dialog.
#include "fire_page_fixture.h"

#include "shell/page_navigation.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace vkm::test {
namespace {

class FirePageWays : public FirePageTest {
protected:
    // A key pressed while the main window has the keyboard: the window hands it to its focus widget.
    void pressOnWindow(int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(window->windowHandle(), &press);
    }
};

TEST_F(FirePageWays, EscGoesBackWithoutWritingInEverySet)
{
    for (int set = 1; set <= 3; ++set) {
        SCOPED_TRACE(testing::Message() << "set " << set);
        start(set);
        arrive();
        clickBar("Macro");
        const int macroPage = window->currentPage();
        click(QStringLiteral("Btn_OpenFirePage"));
        mouse.clearFrames();
        ASSERT_EQ(window->currentPage(), groupNumber(PageGroup::Fire));
        pressOnWindow(Qt::Key_Escape);
        EXPECT_EQ(window->currentPage(), macroPage) << "back where the page was opened from";
        EXPECT_TRUE(sentFrames().empty()) << "nothing written";
        window.reset();
        mouse.unplug();
    }
}

// The fire page is set up afresh at each opening: once left it is let go of, and the next opening builds it again.
TEST_F(FirePageWays, LeftPageIsLetGoOfAndOpensAgain)
{
    openFromMacroPage(2);
    const int macroPage = 4;
    const QPointer<QWidget> left = control(QStringLiteral("gbPage6"));
    ASSERT_TRUE(left);
    click(QStringLiteral("Btn_FireExit"));
    ASSERT_EQ(window->currentPage(), macroPage);
    EXPECT_EQ(control(QStringLiteral("gbPage6")), nullptr) << "no longer part of the window";
    EXPECT_TRUE(runUntil([&left] { return left.isNull(); })) << "deleted";

    click(QStringLiteral("Btn_OpenFirePage"));
    ASSERT_EQ(window->currentPage(), groupNumber(PageGroup::Fire));
    for (const char* name : {"Btn_FireConfirm", "Btn_FireExit", "Btn_Exit1_6"})
        EXPECT_TRUE(control(QLatin1String(name))->isVisible()) << name;
    click(QStringLiteral("Btn_Exit1_6"));
    EXPECT_FALSE(window->isVisible()) << "the window buttons of the new page act";
}

TEST_F(FirePageWays, TheWindowButtonsAreShownAndWork)
{
    openFromMacroPage(2);
    for (const char* name : {"Btn_Mini_6", "Btn_Exit1_6"}) {
        QWidget* button = control(QLatin1String(name));
        ASSERT_TRUE(button && button->isVisible()) << name;
        EXPECT_FALSE(button->visibleRegion().isEmpty()) << name << " is not covered";
        EXPECT_EQ(button->geometry(),
                  control(QString::fromLatin1(name).replace(0, 3, QStringLiteral("Img")))->geometry());
    }
    click(QStringLiteral("Btn_Mini_6"));
    EXPECT_TRUE(window->isMinimized());
    window->showNormal();
    click(QStringLiteral("Btn_Exit1_6"));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(FirePageWays, ThePasswordDialogIsSkinnedCaptionedAndTakesTheTypingAtOnce)
{
    for (int set = 1; set <= 3; ++set) {
        SCOPED_TRACE(testing::Message() << "set " << set);
        openFromMacroPage(set);
        struct Seen {
            bool shown = false;
            QString caption;
            bool captionVisible = false;
            QRect captionRect;
            QSize size;
            QString confirm;
        } seen;
        // Looked at while the dialog waits for the code; the code is typed to the dialog's window, which hands
        // the keys to its focus widget, and Enter confirms.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QWidget*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != QLatin1String("FormPassword"))
                return;
            seen.shown = dialog->isVisible();
            auto* caption = dialog->findChild<QLabel*>(QStringLiteral("lbl_Title"));
            seen.caption = caption ? caption->text() : QString();
            seen.captionVisible = caption && caption->isVisible();
            seen.captionRect = caption ? caption->geometry() : QRect();
            seen.size = dialog->size();
            auto* confirm = dialog->findChild<QLabel*>(QStringLiteral("IB_Confirm"));
            seen.confirm = confirm ? confirm->text() : QString();
            for (const QChar c : QStringLiteral("TavelinQR")) {
                QKeyEvent key(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
                QApplication::sendEvent(dialog->windowHandle(), &key);
            }
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(dialog->windowHandle(), &enter);
        });
        doubleClickBackground(5);
        EXPECT_TRUE(seen.shown);
        EXPECT_EQ(seen.caption, text(set, "Str962"));
        EXPECT_TRUE(seen.captionVisible);
        EXPECT_GE(seen.captionRect.top(), 221) << "in the title strip of the skin";
        EXPECT_LT(seen.captionRect.bottom(), 260) << "above the rule";
        EXPECT_EQ(seen.size, QSize(1000, 660)) << "the message skin behind it";
        EXPECT_EQ(seen.confirm, text(set, "Str620"));
        EXPECT_TRUE(control("LB_FireMacroName")->isVisible()) << "the typed code unlocked the recording editor";
        window.reset();
        mouse.unplug();
    }
}

} // namespace
} // namespace vkm::test
