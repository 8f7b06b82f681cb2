// What the window tells the user while it waits for, reads and rewrites the mouse: the status on the hint
// line, clicks on the waiting page, the questions before the whole mouse is rewritten, and the mode
// buttons after every read-back.
#include "window_fixture.h"

#include "gui/skin.h"
#include "support/full_disk.h"
#include "support/temp_dir.h"

namespace vkm::test {
namespace {

// Notes what `look` returns each time the watched window is shown.
class ShowWatcher : public QObject {
public:
    // The callback is kept and run at each Show, so the text is read at the moment the window
    // appears rather than after it closes.
    explicit ShowWatcher(std::function<QString()> look) : look_(std::move(look)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only Show events are noted; every other event type passes unrecorded.
        if (event->type() == QEvent::Show)
            seen << look_();
        // Returning false lets every event, Show included, go on to the window, so watching never
        // changes what is shown.
        return false;
    }
    QStringList seen;

private:
    std::function<QString()> look_;
};

class WindowFeedback : public WindowTest {
protected:
    // True when the label's pixmap has the same pixels as the named skin picture; images are
    // compared, not pixmaps, so two separately loaded copies of one picture count as equal.
    bool showsPicture(const QString& image, const QString& picture)
    {
        return control<QLabel>(image)->pixmap().toImage() == skinPicture(picture).toImage();
    }

    // A click where `name` lies on page 1, given as the user gives it: to whatever is on top there.
    void clickThroughPage(const QString& name)
    {
        QWidget* target = control(name);
        QWidget* page = control(QStringLiteral("gbPage1"));
        // A failed ASSERT here leaves only this helper; the failure is still recorded on the test.
        ASSERT_TRUE(target && page);
        // The centre of the named control is carried into page coordinates, and childAt then
        // yields the topmost widget there, so an overlay covering the control receives the click
        // instead of the control.
        const QPoint at = target->mapTo(page, target->rect().center());
        QWidget* top = page->childAt(at);
        ASSERT_TRUE(top);
        const QPointF local = top->mapFrom(page, at);
        QMouseEvent press(QEvent::MouseButtonPress, local, top->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(top, &press);
        // Press and release carry the same point; the release reports no buttons held, as after a
        // real click.
        QMouseEvent release(QEvent::MouseButtonRelease, local, top->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(top, &release);
    }

    // The mode buttons: which profile's button shows the chosen look, and which selection the window made.
    void expectModeShown(int profile)
    {
        // The loop index is cast to ProfileMode below, so the stems keep this order: Main 0,
        // Switch 1, Fixed 2.
        const char* const stems[] = {"Main", "Switch", "Fixed"};
        for (int p = 0; p < 3; ++p) {
            const QString image = QStringLiteral("Img_%1_1").arg(QLatin1String(stems[p]));
            // For expectModeShown(1), Img_Switch_1 must show SetS_03 while Img_Main_1 and
            // Img_Fixed_1 show SetS_01.
            EXPECT_TRUE(showsPicture(image, QLatin1String(p == profile ? "SetS_03" : "SetS_01")))
                << image.toStdString();
        }
        EXPECT_EQ(window->navigation().selected().mode, static_cast<ProfileMode>(profile));
    }

    // Holds the files the save and load tests choose: backup.bin, mine and mine.bin.
    TempDir dir;
};

TEST_F(WindowFeedback, TheHintLineSaysWhatHappensWithTheMouse)
{
    start();
    EXPECT_EQ(statusLine(), text(2, "Str852")) << "looking at start";
    // One tick with no mouse plugged in moves the hint from its starting text to the not-found
    // text.
    window->session().monitor().tick();
    EXPECT_EQ(statusLine(), text(2, "Str854")) << "nothing found";
    EXPECT_TRUE(statusLineSeen()) << "above the page that shows";

    // The loading window is up only during arrive(), and the hint is empty afterwards, so the text
    // is caught at its Show.
    ShowWatcher watcher([this] { return statusLine(); });
    window->loadingWindow().installEventFilter(&watcher);
    arrive();
    EXPECT_EQ(watcher.seen, QStringList{text(2, "Str853")}) << "reading, while the loading window is up";
    EXPECT_TRUE(statusLine().isEmpty()) << "the read mouse needs no words";

    mouse.unplug();
    // Unplugging alone changes nothing until the monitor ticks again.
    window->session().monitor().tick();
    EXPECT_EQ(statusLine(), text(2, "Str854"));
    EXPECT_TRUE(statusLineSeen()) << "above the waiting page after the mouse left";
}

TEST_F(WindowFeedback, AMouseThatMayNotBeOpenedAsksForTheDeviceRule)
{
    mouse.setPermissionDenied(true);
    start(1);
    arrive();
    // section("%1", 0, 0) keeps the text before the first %1 placeholder, so only the fixed part
    // of the message is matched; the filled-in part is checked for udevadm below.
    EXPECT_TRUE(statusLine().startsWith(text(1, "Str855").section(QStringLiteral("%1"), 0, 0)))
        << statusLine().toStdString();
    EXPECT_TRUE(statusLine().contains(QStringLiteral("udevadm"))) << statusLine().toStdString();
}

TEST_F(WindowFeedback, ClicksOnTheWaitingPageAreAnswered)
{
    start();
    ASSERT_TRUE(overlaysShown());
    // Each of these lies under the waiting overlay, so each click draws the same message instead
    // of acting, and the page stays 1.
    clickThroughPage(QStringLiteral("Btn_Adv_1"));
    clickThroughPage(QStringLiteral("Btn_Confirm1_1"));
    clickThroughPage(QStringLiteral("Key3"));
    EXPECT_EQ(shownMessages, QStringList(3, text(2, "Str022")));
    EXPECT_EQ(window->currentPage(), 1);

    // Language and exit work through the overlay, since neither needs a mouse.
    clickThroughPage(QStringLiteral("Btn_Lang1_1"));
    EXPECT_EQ(window->session().state().setNumber, 1) << "the language needs no mouse";
    EXPECT_TRUE(overlaysShown());

    clickThroughPage(QStringLiteral("Btn_Exit1_1"));
    EXPECT_FALSE(window->isVisible()) << "nor does leaving";
}

TEST_F(WindowFeedback, ResetAsksFirstAndChangesNothingWithoutAYes)
{
    auto changed = defaultImage();
    // One byte differs from the shipped image, so a reset that went ahead would show up as a
    // changed stored image.
    changed[1000] = 0x55;
    mouse.setStoredImage(changed);
    start();
    arrive();
    mouse.clearFrames();
    // Every question is recorded and answered No.
    messages::setQuestionAnswerer([this](const QString& question) {
        askedQuestions << question;
        return false;
    });
    clickBar("Confirm1");
    EXPECT_EQ(askedQuestions, QStringList{text(2, "Str850")});
    EXPECT_TRUE(mouse.frames().empty());
    EXPECT_EQ(mouse.storedImage(), changed);
    EXPECT_FALSE(overlaysShown());
}

TEST_F(WindowFeedback, LoadAsksFirstAndSaveWritesTheFileItAskedToReplace)
{
    start(1);
    arrive();
    // The file is chosen before it exists; writing it afterwards makes the save replace a file
    // already there.
    chooseFile(dir.path("backup.bin"));
    dir.write("backup.bin", QByteArray("an older backup"));
    clickBar("Save");
    // The saved file holds exactly the first 2048 bytes of the image, and a name already ending in
    // .bin gets no second suffix.
    EXPECT_EQ(dir.read("backup.bin"), QByteArray(reinterpret_cast<const char*>(defaultImage().data()), 2048));
    EXPECT_FALSE(QFile::exists(dir.path("backup.bin.bin")));

    auto other = defaultImage();
    // Differs from what was just saved, so a load that went ahead would alter the stored image.
    other[900] = 0x42;
    mouse.setStoredImage(other);
    mouse.clearFrames();
    messages::setQuestionAnswerer([this](const QString& question) {
        askedQuestions << question;
        return false;
    });
    clickBar("Load");
    EXPECT_EQ(askedQuestions, QStringList{text(1, "Str851")}) << "asked in the set's language";
    EXPECT_TRUE(mouse.frames().empty());
    EXPECT_EQ(mouse.restartCount(), 0);
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join('|').toStdString();
    EXPECT_FALSE(overlaysShown());
}

TEST_F(WindowFeedback, SaveOnAFullDiskKeepsTheOldFileAndSaysWhy)
{
    FullDisk disk;
    // Skipped, not failed, where no fillable disk can be set up.
    if (!disk.available())
        GTEST_SKIP() << disk.unavailableReason();
    const QByteArray old = "an older backup";
    QFile file(disk.path("backup.bin"));
    // The old contents go in before the disk is filled, so a failed save has something it could
    // destroy.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    file.close();
    ASSERT_TRUE(disk.fill());
    start(1);
    arrive();
    chooseFile(disk.path("backup.bin"));
    clickBar("Save");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    // The message must carry the system's own error text.
    EXPECT_TRUE(shownMessages.join('|').contains("No space left on device")) << shownMessages.join('|').toStdString();
}

TEST_F(WindowFeedback, AfterEveryReadBackTheModeButtonsShowTheProfileTheMouseReports)
{
    start();
    arrive();
    // Three read-backs: a reset, a save to "mine", and a load of the file named mine.bin.
    const std::function<void()> readBacks[] = {
        [this] { clickBar("Confirm1"); },
        [this] {
            mouse.setStoredImage(defaultImage()); // as if switched back on the mouse itself
            chooseFile(dir.path("mine"));
            clickBar("Save");
        },
        [this] {
            chooseFile(dir.path("mine.bin"));
            clickBar("Load");
        },
    };
    for (const auto& readBack : readBacks) {
        // Switch is clicked first so the buttons show profile 1, and the read-back must then move
        // them away from it.
        clickBar("Switch");
        expectModeShown(1);
        readBack(); // each reads back a mouse in profile 1 (Office Mode)
        // The low nibble of stored byte 164 is 0, so profile 0 must be shown afterwards, taken
        // from the mouse and not from the earlier click.
        ASSERT_EQ(mouse.storedImage()[164] & 0x0F, 0);
        expectModeShown(0);
        EXPECT_EQ(window->currentPage(), 1);
        // Hovering over Fixed and leaving again must not change which button shows the chosen
        // look.
        hover(QStringLiteral("Btn_Fixed_1"));
        hover(QStringLiteral("Btn_Fixed_1"), false);
        expectModeShown(0);
    }
}

} // namespace
} // namespace vkm::test
