/*
 * Checks the life of a mouse session against the emulated mouse. Before any mouse is found, the
 * session reports "absent" and uses the default image; a monitor tick then finds and reads a
 * plugged-in mouse, and when the mouse goes, the loss is told once. The tests also cover a DPI
 * button press that arrives through the event loop, and whole-image operations that restart the
 * mouse. Each test compares the events, image changes and messages the fixture recorded in order,
 * so the expected lists also fix the order of the session's signals.
 */
#include "session_fixture.h"

namespace vkm::test {
namespace {

TEST_F(SessionTest, StartsWithTheDefaultImageAndReadsAMouseThatArrives)
{
    session.start();
    // Runs pending events so that whatever start posted is recorded before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(events, QStringList{QStringLiteral("absent")});
    EXPECT_TRUE(session.state().noDevice);
    ASSERT_FALSE(changes.empty());
    EXPECT_TRUE(changes.back().testFlag(ImageChange::WholeImage)) << "the default image is announced whole";

    events.clear();
    changes.clear();
    mouse.plug();
    session.monitor().tick();
    // blocked and ready come from readyChanged(false) and readyChanged(true); the read happens
    // between them, and shown comes last.
    EXPECT_EQ(events, (QStringList{QStringLiteral("blocked"), QStringLiteral("read"), QStringLiteral("ready"),
                                   QStringLiteral("shown")}));
    EXPECT_FALSE(session.state().noDevice);
    EXPECT_TRUE(session.hasMouse());
    EXPECT_EQ(session.state().image, mouse.storedImage());
    ASSERT_EQ(changes.size(), 1u) << "the read-back is announced once";
    EXPECT_EQ(changes.front(), wholeImageChange());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SessionTest, AMouseThatGoesIsAnnouncedLostOnceAndTheDefaultImageComesBack)
{
    startAndArrive();
    mouse.unplug();
    session.monitor().tick();
    EXPECT_TRUE(events.contains(QStringLiteral("lost")));
    EXPECT_TRUE(events.contains(QStringLiteral("absent")));
    // absent may also be recorded in this tick, but lost must be the final event.
    EXPECT_EQ(events.back(), QStringLiteral("lost"));
    EXPECT_TRUE(events.contains(QStringLiteral("blocked")));
    // While the mouse is gone, no readyChanged(true) follows the block.
    EXPECT_FALSE(events.contains(QStringLiteral("ready")));
    EXPECT_TRUE(session.state().noDevice);
    EXPECT_FALSE(session.hasMouse());
    EXPECT_EQ(session.state().mouseMemoryType, MemoryType::None);
    ASSERT_EQ(messages.size(), 1) << "the loss is told once";
    EXPECT_TRUE(messages.front().startsWith(languageTable(1).text(QStringLiteral("Str100"))));

    session.monitor().tick();
    EXPECT_EQ(messages.size(), 1) << "a mouse still missing is not told again";
}

TEST_F(SessionTest, ThePressOfTheMouseDpiButtonIsReportedAndChangesTheUserSection)
{
    startAndArrive();
    const int before = session.currentDpiLevel();
    mouse.pressDpiButton();
    // The press reaches the session through the event loop, so the test runs the loop until a
    // level is recorded rather than checking straight after the press.
    ASSERT_TRUE(runUntil([this] { return !levels.empty(); }));
    const int level = levels.front();
    EXPECT_NE(level, before);
    EXPECT_EQ(session.currentDpiLevel(), level);
    EXPECT_EQ(session.state().copies.user[2], level) << "the copy follows the mouse";
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes.front(), ImageChanges(ImageChange::User) | ImageChange::ReportedByMouse);
}

TEST_F(SessionTest, AWholeImageOperationAnnouncesTheImageReadAfterTheRestart)
{
    startAndArrive();
    // The fixture's zero restart delay lets the restart finish before this call returns, so
    // restartCount can be checked at once.
    const std::optional<WriteResult> result = session.restoreDefaultImage(1);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->done());
    EXPECT_EQ(mouse.restartCount(), 1);
    ASSERT_FALSE(changes.empty());
    for (const ImageChanges& change : changes)
        EXPECT_TRUE(change.testFlag(ImageChange::WholeImage)) << "nothing is announced piecemeal as well";
    EXPECT_EQ(events.front(), QStringLiteral("blocked"));
    EXPECT_EQ(events.back(), QStringLiteral("ready")) << "the pages take clicks again once the mouse is back";
    EXPECT_EQ(session.state().image, mouse.storedImage());
}

TEST_F(SessionTest, AWholeImageOperationWaitsForNoOtherExchange)
{
    startAndArrive();
    // Holding an exchange scope open makes runWholeImage return false without calling the
    // operation or announcing anything.
    const SessionExchange::Scope running(session.exchange());
    bool ran = false;
    EXPECT_FALSE(session.runWholeImage([&ran](const WriteCallbacks&) {
        ran = true;
        return WriteResult::ok();
    }));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(SessionTest, AWriteToAMouseThatLeftShowsItGoneAndIsJudged)
{
    startAndArrive();
    mouse.unplug();
    // The unplugged mouse makes this live write fail inside the exchange that runWrite opens.
    const std::optional<WriteResult> write =
        runWrite(session.exchange(), [this] { return sentResult(session.memory().writeLiveBytes(0, 1, 0, 0, 1)); });
    ASSERT_TRUE(write);
    ASSERT_EQ(write->outcome, WriteResult::Outcome::Failed);
    const std::optional<SettledWrite> settled = session.settleFailedWrite(*write);
    EXPECT_TRUE(events.contains(QStringLiteral("lost"))) << "the loss is shown before the write's message";
    EXPECT_TRUE(session.state().noDevice);
    ASSERT_TRUE(settled) << "the write the journal holds is judged";
    EXPECT_FALSE(settled->result.done());
    EXPECT_FALSE(settled->writingAgainHelps) << "a mouse that is gone is not written again";
}

} // namespace
} // namespace vkm::test
