// The fire and engineering pages are let go when they are left and built anew on the next visit.
#include "engineering_fixture.h"

#include "shell/page_navigation.h"

#include <QPointer>

namespace vkm::test {
namespace {

class ReleasedPages : public WindowEngineering {
protected:
    void pressEscape()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(window->windowHandle(), &press);
    }
};

struct ReleasedCase {
    const char* what;
    PageGroup group;
    const char* control; // one of the page's own controls
    std::function<void()> open;
    std::function<void()> leave;
    PageGroup leftFor;
};

TEST_F(ReleasedPages, ALeftPageIsGoneAndTheNextVisitBuildsItAgain)
{
    const std::vector<ReleasedCase> cases{
        {"fire page", PageGroup::Fire, "Btn_Mini_6",
         [this] {
             clickBar("Macro");
             click(QStringLiteral("Btn_OpenFirePage"));
         },
         [this] { pressEscape(); }, PageGroup::Macros},
        {"engineering page", PageGroup::Engineering, "edt_Fire1Time", [this] { pressShortcut(); },
         [this] { click(QStringLiteral("Btn_Adv_6")); }, PageGroup::Advanced},
    };
    start(2);
    arrive();
    for (const ReleasedCase& test : cases) {
        SCOPED_TRACE(test.what);
        const QString pageName = pageGroupName(test.group);
        for (int visit = 1; visit <= 2; ++visit) {
            SCOPED_TRACE(testing::Message() << "visit " << visit);
            test.open();
            ASSERT_EQ(window->currentPage(), groupNumber(test.group));
            const QPointer<QWidget> page = window->findChild<QWidget*>(pageName);
            ASSERT_TRUE(page && page->isVisible());
            ASSERT_NE(page->findChild<QWidget*>(QLatin1String(test.control)), nullptr) << "built with its controls";

            test.leave();
            EXPECT_EQ(window->currentPage(), groupNumber(test.leftFor));
            EXPECT_EQ(window->findChild<QWidget*>(pageName), nullptr);
            EXPECT_EQ(window->findChild<QWidget*>(QLatin1String(test.control)), nullptr);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(page.isNull()) << "the page is deleted, not only hidden";
        }
    }
    // The pages that stay keep their controls while hidden.
    EXPECT_NE(window->findChild<QWidget*>(pageGroupName(PageGroup::Macros)), nullptr);
    EXPECT_NE(window->findChild<QWidget*>(pageGroupName(PageGroup::Keys)), nullptr);
}

} // namespace
} // namespace vkm::test
