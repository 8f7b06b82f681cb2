/*
 * Drives the main window through its fixture to check page navigation: bar button clicks, the
 * frames that reach the simulated mouse, the page and selection the navigation reports, and the
 * skin pictures the image labels hold. Each test calls start, optionally with a language set
 * number, and most then call arrive. The one test that skips arrive expects Str022 messages and no
 * change. Recorded frames are cleared before an action so that later checks see only what that
 * action sent. An exchange scope on the session blocks page buttons while it is held, and hovering
 * swaps pictures and rolls a caption on a timer.
 */
#include "window_fixture.h"

#include "gui/single_instance.h"
#include "gui/skin.h"

#include <QCoreApplication>
#include <QEnterEvent>

namespace vkm::test {
namespace {

// Adds to the window fixture one helper that compares a label's picture with a skin picture.
class WindowNavigation : public WindowTest {
protected:
    // True when the named label's pixmap equals the named skin picture pixel for pixel; both sides
    // are turned into QImage because QPixmap has no equality operator.
    bool showsPicture(const QString& image, const QString& picture)
    {
        return control<QLabel>(image)->pixmap().toImage() == skinPicture(picture).toImage();
    }
};

TEST_F(WindowNavigation, ProfileModeButtonsWriteTheLiveBytesAndShowTheirProfile)
{
    start();
    arrive();
    // Dropping the frames sent during arrival leaves only those the click causes, so the
    // comparison below can be exact and ordered.
    mouse.clearFrames();
    clickBar("Switch");
    window->buildAllPages(); // the bars built now show the choice too
    // The last report carries 164 and 0x01, and the liveConfiguration check below looks for
    // exactly that effect at index 164.
    const std::vector<FeatureReport> expected{{0x40, 0x05, 0x00, 167, 0x00, 0, 0, 1},
                                              {0x40, 0x05, 0x00, 168, 0x0F, 0, 0, 1},
                                              {0x40, 0x05, 0x00, 169, 0x00, 0, 0, 1},
                                              {0x40, 0x05, 0x00, 170, 0x20, 0, 0, 1},
                                              {0x40, 0x05, 0x00, 164, 0x01, 0, 0, 1}};
    EXPECT_EQ(sentFrames(), expected);
    EXPECT_EQ(window->navigation().selected().number, 2);
    EXPECT_EQ(window->session().state().copies.user[0], 0xF1);
    EXPECT_EQ(mouse.liveConfiguration()[164], 0x01);
    // Only the Switch copy on page 3 takes SetS_03; the Main copy on the same page keeps SetS_01.
    EXPECT_TRUE(showsPicture(QStringLiteral("Img_Switch_3"), QStringLiteral("SetS_03")));
    EXPECT_TRUE(showsPicture(QStringLiteral("Img_Main_3"), QStringLiteral("SetS_01")));
}

TEST_F(WindowNavigation, NoPageButtonStartsAnExchangeWhileAnotherRuns)
{
    start();
    arrive();
    mouse.clearFrames();
    {
        SessionExchange::Scope running(window->session().exchange()); // as while the message loop runs mid-transfer
        // Both clicks fall inside the scope, so neither may send a frame or leave page 1.
        clickBar("Switch");
        clickBar("Adv");
    }
    EXPECT_TRUE(mouse.frames().empty());
    EXPECT_EQ(window->currentPage(), 1);
    // The scope ended at the closing brace, so the same click now goes through.
    clickBar("Switch");
    EXPECT_FALSE(mouse.frames().empty()) << "once the other exchange is over, the button works";
}

TEST_F(WindowNavigation, PageButtonsWithoutMouseSayStr022AndChangeNothing)
{
    start();
    // Without arrive, each click only shows Str022 from table 2, once per click, as the list of
    // two entries checks.
    clickBar("Adv");
    clickBar("Switch");
    EXPECT_EQ(shownMessages, (QStringList{text(2, "Str022"), text(2, "Str022")}));
    EXPECT_EQ(window->currentPage(), 1);
    EXPECT_TRUE(mouse.frames().empty());
}

TEST_F(WindowNavigation, OtherPageButtonsShowTheirPageWithoutWriting)
{
    start(3); // the set whose layout shows every page button
    arrive();
    mouse.clearFrames();
    // Breath shows page 3 with selection 5 but, unlike the mode buttons, sends nothing.
    clickBar("Breath");
    EXPECT_EQ(window->currentPage(), 3);
    EXPECT_EQ(window->navigation().selected().number, 5);
    EXPECT_TRUE(mouse.frames().empty());
    clickBar("Update");
    EXPECT_EQ(window->currentPage(), 5);
}

// Every page button of every bar copy, clicked on the page that shows that copy: the page it selects.
TEST_F(WindowNavigation, EveryBarButtonOfEveryCopyShowsItsPage)
{
    start(3); // the set whose layout shows every page button but the third mode's
    arrive();
    struct Case {
        // Middle part of the Btn_ and Img_ control names.
        const char* stem;
        int group;     // page group shown
        int selection; // the selection made
    };
    const Case cases[] = {{"Main", 1, 1},   {"Switch", 1, 2}, {"Adv", 2, 4},
                          {"Breath", 3, 5}, {"Macro", 4, 6},  {"Update", 5, 7}};
    // The bar button that leads to the page carrying copy n of the bar.
    const char* pageOfCopy[] = {"Main", "Adv", "Breath", "Macro", "Update"};
    // There are thirty clicks in all, six buttons on each of five copies. For example, copy 3 is
    // reached through Breath, and then Btn_Macro_3 must show page 4 with selection 6.
    for (int copy = 1; copy <= 5; ++copy) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("Btn_%1_%2").arg(QLatin1String(c.stem)).arg(copy).toStdString());
            clickBar(pageOfCopy[copy - 1]);
            // ASSERT ends this run when the copy's page isn't shown, so no click lands on a page
            // that is not displayed.
            ASSERT_EQ(window->currentPage(), copy);
            click(QStringLiteral("Btn_%1_%2").arg(QLatin1String(c.stem)).arg(copy));
            EXPECT_EQ(window->currentPage(), c.group);
            EXPECT_EQ(window->navigation().selected().number, c.selection);
            // Marked on the bar of the page shown: a page left may have been let go of.
            EXPECT_TRUE(showsPicture(QStringLiteral("Img_%1_%2").arg(QLatin1String(c.stem)).arg(c.group),
                                     QStringLiteral("SetS_03")));
        }
    }
    // After every navigation the language switch still works, and no message was shown at any
    // point.
    clickBar("Lang1");
    EXPECT_EQ(window->session().state().setNumber, 1);
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join('|').toStdString();
}

TEST_F(WindowNavigation, HoverChangesImagesInAllFiveCopiesAndRollsTheCaption)
{
    start();
    arrive();
    window->buildAllPages();
    // Hovering copy 2 changes the Img_Confirm1 picture in all five copies, not only the hovered
    // one.
    hover(QStringLiteral("Btn_Confirm1_2"), true);
    for (int copy = 1; copy <= 5; ++copy)
        EXPECT_TRUE(showsPicture(QStringLiteral("Img_Confirm1_%1").arg(copy), QStringLiteral("BtnS_02"))) << copy;
    auto* caption = control<QLabel>(QStringLiteral("Btn_Confirm1_2"));
    const QString original = caption->text();
    ASSERT_FALSE(original.isEmpty());
    runFor(10); // the shortened caption timer ticks at least once
    EXPECT_NE(caption->text(), original);
    // The caption rolls through itself plus four spaces, so any state of it is a substring of that
    // loop written twice. For example, 'ab' gives 'ab    ab    ', which contains the rotation 'b
    // a'.
    const QString loop = original + QStringLiteral("    ");
    EXPECT_TRUE((loop + loop).contains(caption->text()))
        << "a rotation of the caption and its gap: " << caption->text().toStdString();
    // Leaving restores the caption at once and puts BtnS_01 back in the other copies.
    hover(QStringLiteral("Btn_Confirm1_2"), false);
    EXPECT_EQ(caption->text(), original);
    EXPECT_TRUE(showsPicture(QStringLiteral("Img_Confirm1_4"), QStringLiteral("BtnS_01")));

    // Bar buttons react per copy: hovering copy 3 leaves copy 4's picture alone.
    hover(QStringLiteral("Btn_Adv_3"), true);
    EXPECT_TRUE(showsPicture(QStringLiteral("Img_Adv_3"), QStringLiteral("SetS_02")));
    EXPECT_TRUE(showsPicture(QStringLiteral("Img_Adv_4"), QStringLiteral("SetS_01"))) << "only the hovered copy";
    hover(QStringLiteral("Btn_Adv_3"), false);
    EXPECT_TRUE(showsPicture(QStringLiteral("Img_Adv_3"), QStringLiteral("SetS_01")));
}

TEST_F(WindowNavigation, LanguageSwitchTranslatesCaptionsAndKeyLabels)
{
    // Pages are built when first shown: those built before the switch follow it, and so do those built after.
    for (const bool builtBefore : {true, false}) {
        SCOPED_TRACE(builtBefore ? "pages built before the switch" : "pages built after the switch");
        start(2);
        arrive();
        // Before the switch, the caption comes from table 2.
        EXPECT_EQ(control<QLabel>(QStringLiteral("Btn_Main_1"))->text(), text(2, "Str004"));
        if (builtBefore)
            window->buildAllPages();
        clickBar("Lang1");
        EXPECT_EQ(window->session().state().setNumber, 1);
        window->buildAllPages();
        EXPECT_EQ(control<QLabel>(QStringLiteral("Btn_Main_4"))->text(), text(1, "Str004"));
        EXPECT_EQ(keyLabelCaptions().at(0), text(1, "Str210")) << "the left key in Chinese";
        EXPECT_TRUE(showsPicture(QStringLiteral("Img_Lang1_2"), QStringLiteral("SetS_03")));
        EXPECT_FALSE(overlaysShown());
        // Dropping the window lets the next round start a fresh one on the same fixture.
        window.reset();
    }
}

TEST_F(WindowNavigation, SecondStartActivatesTheFirst)
{
    // First and second use the same name, so the second finds the listener and asks it to
    // activate.
    SingleInstance first(QStringLiteral("window test instance"));
    ASSERT_TRUE(first.listen());
    int activations = 0;
    QObject::connect(&first, &SingleInstance::activateRequested, [&] { ++activations; });
    SingleInstance second(QStringLiteral("window test instance"));
    EXPECT_TRUE(second.activateRunningInstance());
    // The request is delivered through the event loop, so the loop runs before the count is
    // checked.
    runFor(100);
    EXPECT_EQ(activations, 1);
    SingleInstance other(QStringLiteral("another program"));
    // Nothing listens under another name, so this call reports false.
    EXPECT_FALSE(other.activateRunningInstance());
}

} // namespace
} // namespace vkm::test
