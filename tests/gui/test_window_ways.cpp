// Ways into and out of the window's states as every user meets them: the window's own menu (language,
// about, quit) on a right press on a page background, also where no tray icon is shown.
#include "window_fixture.h"

#include "base/language_choice.h"

#include <QAction>
#include <QFile>
#include <QMenu>

namespace vkm::test {
namespace {

// Removes the kept language choice before and after each test, so a set chosen in one test cannot
// decide the starting set of the next.
class WindowWays : public WindowTest {
protected:
    WindowWays() { QFile::remove(languageChoiceFile()); }
    ~WindowWays() override { QFile::remove(languageChoiceFile()); }
};

TEST_F(WindowWays, TheWindowMenuChoosesEverySetFromEverySet)
{
    struct Case {
        int from;
        bool mouseRead; // else the pages wait for the mouse under their overlay
        int to;
    };
    // The mouse is left unread only when starting from sets 1 and 3. Across the five cases every
    // set is both a start and a target.
    const Case cases[] = {{1, true, 2}, {1, false, 3}, {2, true, 1}, {3, true, 1}, {3, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from set " << c.from << " to set " << c.to
                                        << (c.mouseRead ? "" : ", no mouse"));
        start(c.from);
        if (c.mouseRead)
            arrive();
        ASSERT_EQ(overlaysShown(), !c.mouseRead);
        // Without a read mouse the Disable_All_1 overlay covers the page, so the right press lands
        // on it instead of on the Img_Base_1 background.
        rightClick(QStringLiteral("%1_1").arg(QLatin1String(c.mouseRead ? "Img_Base" : "Disable_All")));
        EXPECT_EQ(entryTexts(windowMenu()),
                  (QStringList{text(c.from, "Str860"), text(c.from, "Str861"), text(c.from, "Str862"),
                               text(c.from, "Str960"), text(c.from, "Str859")}))
            << "in the set in force";
        chooseFromWindowMenu(QStringLiteral("Menu_Lang%1").arg(c.to));
        EXPECT_EQ(window->session().state().setNumber, c.to);
        EXPECT_EQ(control<QLabel>(QStringLiteral("Btn_Main_1"))->text(), text(c.to, "Str004")) << "captions follow";
        EXPECT_EQ(window->windowTitle(), text(c.to, "Title"));
        // Even with an English locale, the next start must use the chosen set, which comes from
        // the file the menu wrote.
        EXPECT_EQ(startingSetNumber(QLocale(QLocale::English)), c.to) << "kept for the next start";
        EXPECT_EQ(overlaysShown(), !c.mouseRead) << "the pages are as usable as before";
        // Each case must begin as a fresh test would: no window, no plugged mouse and no kept
        // choice. Otherwise the next case would start in the set just chosen.
        window.reset();
        mouse.unplug();
        QFile::remove(languageChoiceFile());
    }
}

TEST_F(WindowWays, TheWindowMenuTellsWhatTheProgramIsAndQuits)
{
    start(1);
    arrive();
    rightClick(QStringLiteral("Img_Base_1"));
    chooseFromWindowMenu(QStringLiteral("Menu_About"));
    // About shows exactly one message through the fixture's answerer and leaves the window open;
    // Quit then hides it.
    ASSERT_EQ(shownMessages.size(), 1);
    EXPECT_TRUE(shownMessages.first().startsWith(text(1, "Title"))) << shownMessages.first().toStdString();
    EXPECT_TRUE(window->isVisible());
    rightClick(QStringLiteral("Img_Base_1"));
    chooseFromWindowMenu(QStringLiteral("Menu_Quit"));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WindowWays, ALeftPressOnTheBackgroundOpensNoMenu)
{
    start(2);
    arrive();
    click(QStringLiteral("Img_Base_1"));
    EXPECT_FALSE(windowMenu()->isVisible());
}

} // namespace
} // namespace vkm::test
