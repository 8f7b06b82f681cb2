// The window without a pointer: Tab moves a visible focus through the shown page's controls, and Space or
// Enter on the focused control does what a click on it does.
#include "window_fixture.h"

#include <QFrame>

namespace vkm::test {
namespace {

// Focus moves with synthetic key events, so each test makes the window active first; Tab only
// moves focus inside the active window.
class WindowKeyboard : public WindowTest {
protected:
    void press(int key)
    {
        // Keys go to whatever holds the focus, or to the window before anything does, as on the
        // first Tab press. sendEvent delivers them at once, without the event loop.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // Presses Tab until the control named `name` holds the focus; whether it came.
    bool tabTo(const QString& name)
    {
        // A bound on the presses, so a name that Tab never reaches fails the test instead of
        // looping forever.
        const int enoughPresses = 300;
        for (int i = 0; i < enoughPresses; ++i) {
            press(Qt::Key_Tab);
            if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == name)
                return true;
        }
        return false;
    }

    // The widget's rectangle in the window's coordinates, so it can be compared with the focus
    // frame's geometry.
    QRect inWindow(const QWidget* widget) const
    {
        return QRect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
    }
};

TEST_F(WindowKeyboard, TabShowsTheFocusAndSpaceOrEnterActivatesTheControl)
{
    struct Case {
        int set;
        const char* stem; // the bar button reached with Tab
        int key;
        const char* shownPage; // a control of the page the key opens
    };
    // Space, Return and keypad Enter are each tried, in more than one set, and each must open the
    // page that the named control belongs to.
    const Case cases[] = {{2, "Adv", Qt::Key_Space, "Img_DPI1"},
                          {2, "Macro", Qt::Key_Return, "LB_PCMacroName"},
                          {1, "Macro", Qt::Key_Enter, "LB_PCMacroName"},
                          {3, "Adv", Qt::Key_Space, "Img_DPI1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.set << ", " << c.stem);
        start(c.set);
        arrive();
        QApplication::setActiveWindow(window.get());
        // The page the key opens must not be showing yet, or the visibility check after the key
        // would prove nothing.
        ASSERT_FALSE(control(QLatin1String(c.shownPage)) && control(QLatin1String(c.shownPage))->isVisible());
        // Bar buttons carry the current page number, e.g. Btn_Macro_1 when currentPage() is 1.
        const QString name = QStringLiteral("Btn_%1_%2").arg(QLatin1String(c.stem)).arg(window->currentPage());
        ASSERT_TRUE(tabTo(name));
        QWidget* focused = QApplication::focusWidget();
        EXPECT_TRUE(focused->isVisible());
        auto* frame = control<QFrame>(QStringLiteral("FocusFrame"));
        ASSERT_TRUE(frame);
        EXPECT_TRUE(frame->isVisible()) << "the focus is shown";
        EXPECT_TRUE(frame->geometry().contains(inWindow(focused))) << "around the focused control";
        // Shrunk by 4 pixels on each side, the frame no longer holds the control, so it lies
        // within 4 pixels of it.
        EXPECT_FALSE(frame->geometry().adjusted(4, 4, -4, -4).contains(inWindow(focused))) << "close around it";
        press(c.key);
        QWidget* page = control(QLatin1String(c.shownPage));
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->isVisible()) << "the key did what a click does";
        // Closing the window and unplugging the mouse let the next case start afresh.
        window.reset();
        mouse.unplug();
    }
}

TEST_F(WindowKeyboard, TabPassesOnlyOverShownControlsOfThePage)
{
    start(2);
    arrive();
    QApplication::setActiveWindow(window.get());
    QStringList reached;
    // 60 presses walk the focus chain and may wrap around; every control reached must be shown and
    // enabled.
    for (int i = 0; i < 60; ++i) {
        press(Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        EXPECT_TRUE(focused->isVisible() && focused->isEnabled()) << focused->objectName().toStdString();
        reached << focused->objectName();
    }
    // Repeats from wrapping are dropped, so the count is of distinct controls.
    reached.removeDuplicates();
    EXPECT_GE(reached.size(), 4) << "Tab moves on: " << reached.join(' ').toStdString();
}

} // namespace
} // namespace vkm::test
