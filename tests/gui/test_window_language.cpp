// The language set as the user meets it: the tray icon's menu reaches every set, the title follows the
// set, and the choice is kept for the next start.
#include "window_fixture.h"

#include "base/language_choice.h"

#include <QAction>
#include <QFile>
#include <QMenu>

namespace vkm::test {
namespace {

class WindowLanguage : public WindowTest {
protected:
    // The kept language choice is removed before and after each test, so no test sees a choice
    // made by another.
    WindowLanguage() { QFile::remove(languageChoiceFile()); }
    ~WindowLanguage() override { QFile::remove(languageChoiceFile()); }

    // Null when there is no tray icon.
    QMenu* trayMenu()
    {
        QSystemTrayIcon* tray = trayIcon();
        return tray ? tray->contextMenu() : nullptr;
    }
    QAction* trayAction(const QString& name) { return trayMenu()->findChild<QAction*>(name); }
};

TEST_F(WindowLanguage, TheTrayMenuLeadsBackFromSetOneAndTheChoiceIsKept)
{
    start(1);
    arrive();
    EXPECT_FALSE(control(QStringLiteral("Btn_Lang2_1"))->isVisible()) << "set 1 shows no language buttons";
    // The menu's texts come from set 1's table, in this order.
    EXPECT_EQ(entryTexts(trayMenu()), (QStringList{text(1, "Str858"), text(1, "Str860"), text(1, "Str861"),
                                                   text(1, "Str862"), text(1, "Str859")}));
    EXPECT_TRUE(trayAction(QStringLiteral("Tray_Lang1"))->isChecked());

    // Switches to 2, then 3, then back to 1, so each set is reached from the tray, including the
    // way back to set one.
    for (int set : {2, 3, 1}) {
        trayAction(QStringLiteral("Tray_Lang%1").arg(set))->trigger();
        EXPECT_EQ(window->session().state().setNumber, set);
        EXPECT_EQ(window->windowTitle(), text(set, "Title")) << "the title follows the set";
        EXPECT_EQ(entryTexts(trayMenu()).first(), text(set, "Str858"));
        EXPECT_TRUE(trayAction(QStringLiteral("Tray_Lang%1").arg(set))->isChecked());
        // An English locale still starts on the chosen set, so the kept choice counts for more
        // than the locale.
        EXPECT_EQ(startingSetNumber(QLocale(QLocale::English)), set) << "kept for the next start";
    }
    EXPECT_FALSE(overlaysShown()) << "the pages stay usable";
}

TEST_F(WindowLanguage, QtsOwnTextsFollowTheSet)
{
    // A text of Qt's standard buttons, as file and message dialogs show it.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    start(2);
    EXPECT_EQ(cancel(), "Cancel");
    // Only set 1 brings a translation of Qt's own texts; sets 2 and 3 leave them in English.
    for (int set : {1, 3, 1, 2}) {
        trayAction(QStringLiteral("Tray_Lang%1").arg(set))->trigger();
        if (set == 1)
            EXPECT_EQ(cancel(), QString::fromUtf8("取消"));
        else
            EXPECT_EQ(cancel(), "Cancel") << set;
    }
    // Ending on set 1 means a translator is installed when the window closes, which the last check
    // needs.
    trayAction(QStringLiteral("Tray_Lang1"))->trigger();
    window.reset();
    EXPECT_EQ(cancel(), "Cancel") << "a closed window leaves no translator behind";
}

TEST_F(WindowLanguage, TheLanguageButtonsAreRememberedTooButTheStartSetIsNot)
{
    start(3);
    EXPECT_EQ(window->windowTitle(), text(3, "Title"));
    // start(3) alone writes no choice file; only the button click below does.
    EXPECT_FALSE(QFile::exists(languageChoiceFile())) << "a start (with --set) is no choice";
    clickBar("Lang1");
    EXPECT_EQ(window->session().state().setNumber, 1);
    EXPECT_EQ(startingSetNumber(QLocale(QLocale::English)), 1);
}

TEST_F(WindowLanguage, TheTrayMenuShowsAndQuits)
{
    start(2);
    // The window is minimised first, so Tray_Show has something to undo.
    window->showMinimized();
    trayAction(QStringLiteral("Tray_Show"))->trigger();
    EXPECT_FALSE(window->isMinimized());
    trayAction(QStringLiteral("Tray_Quit"))->trigger();
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace vkm::test
