// The fire page is left as every other page is: Esc goes back as Cancel does, and the window's close and
// minimise buttons are there.
#include "fire_page_fixture.h"

#include "shell/page_navigation.h"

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
        ASSERT_EQ(window->currentPage(), FirePage);
        pressOnWindow(Qt::Key_Escape);
        EXPECT_EQ(window->currentPage(), macroPage) << "back where the page was opened from";
        EXPECT_TRUE(sentFrames().empty()) << "nothing written";
        window.reset();
        mouse.unplug();
    }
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

} // namespace
} // namespace vkm::test
