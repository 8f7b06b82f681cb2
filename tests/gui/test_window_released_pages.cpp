// The fire, engineering, advanced, lighting and update pages are let go when they are left and built anew on the
// next visit.
#include "engineering_fixture.h"

#include "gui/message_dialog.h"
#include "shell/page_navigation.h"
#include "support/temp_dir.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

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

// A question runs an event loop of its own while the handler that asked it waits on the stack. The mouse going
// meanwhile shows the profile page, which lets the page that asked go: it must outlive its question, and go once
// the question is answered.
TEST_F(ReleasedPages, APageLeftWhileItsQuestionIsOpenOutlivesTheQuestion)
{
    TempDir dir;
    start(3);
    arrive();
    chooseFile(dir.write("update.bin", QByteArray(16 + 512, char(0x11))));
    clickBar("Update");
    click(QStringLiteral("Btn_LoadBIN"));
    const QPointer<QWidget> page = window->findChild<QWidget*>(pageGroupName(PageGroup::Update));
    ASSERT_TRUE(page);
    bool outlivedTheQuestion = false;
    messages::setQuestionAnswerer([&](const QString&) {
        // The question as the window shows it: modal, with an event loop of its own, in which the mouse goes.
        QDialog question(window.get());
        question.setModal(true);
        question.show();
        QTimer::singleShot(0, &question, [&] {
            mouse.unplug();
            window->session().monitor().tick();
        });
        QTimer::singleShot(100, &question, &QDialog::reject);
        question.exec();
        outlivedTheQuestion = window->currentPage() == 1 && page;
        return false;
    });
    click(QStringLiteral("Btn_Program"));
    EXPECT_TRUE(outlivedTheQuestion) << "the profile page shown, the page that asked not deleted under its question";
    EXPECT_TRUE(runUntil([&page] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return page.isNull();
    }));
}

} // namespace
} // namespace vkm::test
