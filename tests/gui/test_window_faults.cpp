// Window flows against a mouse that answers badly. Each checks that the window stays usable, that the right
// message is shown, and that the mouse's stored image is the old or the new one, never a mix shown as done.
#include "window_fixture.h"

#include "fire/fire_script_file.h"
#include "gui/assembly_key_dialog.h"
#include "gui/image_pair.h"
#include "gui/single_instance.h"
#include "image/key_codes.h"
#include "image/section_checksum.h"
#include "macros/macro_library.h"
#include "support/temp_dir.h"

#include <QCheckBox>
#include <QDir>
#include <sys/stat.h>

namespace vkm::test {
namespace {

// Fixture over WindowTest that adds helpers to click captions by name, write device images into a
// temporary folder and search the messages that were shown.
class WindowFaults : public WindowTest {
protected:
    // Emits the caption's clicked signal directly, so hidden captions can be clicked too. A failed
    // ASSERT here returns only from this helper, so the calling test goes on after it.
    void click(const QString& name)
    {
        auto* caption = control<CaptionLabel>(name);
        ASSERT_TRUE(caption) << name.toStdString();
        emit caption->clicked();
    }

    // Writes 2048 bytes from the image's data under the given name and returns what TempDir::write
    // returns, which callers use as the file to choose.
    QString writeImage(const QString& name, const DeviceImage& image)
    {
        return dir.write(name, QByteArray(reinterpret_cast<const char*>(image.data()), 2048));
    }

    // True when any shown message contains part. An empty list gives false.
    bool messageContains(const QString& part) const
    {
        return std::any_of(shownMessages.begin(), shownMessages.end(),
                           [&](const QString& message) { return message.contains(part); });
    }

    // The window takes input again: no exchange runs and the monitor looks for the mouse.
    bool usable() { return !window->session().state().writeSuppressed && window->session().monitor().isRunning(); }

    // Temporary folder for the image files, kept for the fixture's whole life.
    TempDir dir;
};

TEST_F(WindowFaults, AReadBackWithBadRepliesStaysOnTheBlockedNoDevicePage)
{
    // Four ways a read-back goes wrong: the mouse disappears after 100 reports, fetch replies come
    // with length 5 or 12, or fetches are refused.
    const std::function<void(EmulatedMouse&)> faults[] = {
        [](EmulatedMouse& m) { m.vanishAfterReports(100); },
        [](EmulatedMouse& m) { m.answerFetchesWithLength(5, 50); },
        [](EmulatedMouse& m) { m.answerFetchesWithLength(12, 50); },
        [](EmulatedMouse& m) { m.refuseFetchesAfter(50); },
    };
    for (const auto& fault : faults) {
        shownMessages.clear();
        // Each round starts unplugged, so start() builds the window without a mouse and the image
        // read before the fault is the one on show.
        mouse.unplug();
        start();
        const DeviceImage shown = window->session().state().image;
        fault(mouse);
        arrive();
        EXPECT_TRUE(messageContains(text(2, "Str803"))) << shownMessages.join('|').toStdString();
        EXPECT_TRUE(overlaysShown());
        EXPECT_TRUE(window->session().state().noDevice);
        EXPECT_EQ(window->session().state().image, shown) << "no image with holes in the editor";
        EXPECT_TRUE(usable());
        // -1 and length 8 undo every fault, so the next round starts against a normal mouse.
        mouse.vanishAfterReports(-1);
        mouse.answerFetchesWithLength(8, -1);
        mouse.refuseFetchesAfter(-1);
    }
}

TEST_F(WindowFaults, AWholeImageWriteThatFailsIsToldAndNotRestarted)
{
    auto changed = defaultImage();
    // Changing one byte makes the mouse differ from the default image, so Btn_Confirm1_1 has
    // something to write.
    changed[1000] = 0x55;
    mouse.setStoredImage(changed);
    start();
    arrive();
    mouse.refuseDataReportsAfter(50);
    QStringList questions;
    // Says yes to the Reset question and to any question without "again", so the offer to write
    // again is declined.
    messages::setQuestionAnswerer([&](const QString& text) {
        questions << text;
        return text.contains(QLatin1String("Reset")) || !text.contains(QLatin1String("again")); // not again
    });
    click(QStringLiteral("Btn_Confirm1_1"));
    ASSERT_FALSE(questions.isEmpty());
    EXPECT_TRUE(questions.back().contains("Not stored: the onboard macros")) << questions.join('|').toStdString();
    EXPECT_EQ(mouse.restartCount(), 0) << "a half-written mouse is not restarted";
    EXPECT_TRUE(usable());
    EXPECT_FALSE(overlaysShown()) << "the mouse is still there; the user can try again";

    shownMessages.clear();
    // With the refusal lifted, the same button writes the default image whole and restarts the
    // mouse once.
    mouse.refuseDataReportsAfter(-1);
    click(QStringLiteral("Btn_Confirm1_1"));
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join('|').toStdString();
    EXPECT_EQ(mouse.storedImage(), defaultImage()) << "the new image whole";
    EXPECT_EQ(mouse.restartCount(), 1);
}

TEST_F(WindowFaults, AMouseThatNeverComesBackAfterARestoreIsReportedLost)
{
    auto changed = defaultImage();
    changed[1000] = 0x55;
    mouse.setStoredImage(changed);
    start();
    arrive();
    // The mouse is set to stay away after its restart, so the monitor's tick after the write finds
    // no mouse and reports it lost.
    mouse.stayAwayAfterRestart(true);
    click(QStringLiteral("Btn_Confirm1_1"));
    EXPECT_EQ(mouse.storedImage(), defaultImage()) << "written whole before the restart";
    window->session().monitor().tick();
    EXPECT_TRUE(messageContains(text(2, "Str100"))) << shownMessages.join('|').toStdString();
    EXPECT_TRUE(overlaysShown());
    EXPECT_TRUE(usable());
}

TEST_F(WindowFaults, ProfileFilesAreCheckedBeforeAnyByteIsWritten)
{
    start();
    arrive();
    auto foreign = defaultImage();
    // Two images built from the default: one changed at 484, which the window takes for another
    // mouse's, and one with bit 0 of byte 241 flipped.
    foreign[484] = 0x12;
    auto broken = defaultImage();
    broken[241] ^= 0x01; // Profile2 fails its check
    // Frames are cleared here, so the frames().empty check covers only the loads and the save
    // below.
    mouse.clearFrames();

    chooseFile(writeImage("foreign.bin", foreign));
    click(QStringLiteral("Btn_Load_1"));
    EXPECT_TRUE(messageContains("for another mouse")) << shownMessages.join('|').toStdString();

    QStringList questions;
    // Declining the checksum question keeps the broken file from being written.
    messages::setQuestionAnswerer([&questions](const QString& question) {
        questions << question;
        return false;
    });
    chooseFile(writeImage("broken.bin", broken));
    click(QStringLiteral("Btn_Load_1"));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0], text(2, "Str800").arg("Profile2"));

    // An empty chosen file stands for a cancelled dialog, so neither the load nor the save below
    // may send anything.
    chooseFile(QString()); // the dialog cancelled
    click(QStringLiteral("Btn_Load_1"));
    click(QStringLiteral("Btn_Save_1"));

    EXPECT_TRUE(mouse.frames().empty()) << "nothing reached the mouse";
    EXPECT_EQ(mouse.restartCount(), 0);
    EXPECT_TRUE(usable());
    EXPECT_FALSE(overlaysShown());

    // Once every question gets yes, the same broken file is written unchanged and the mouse
    // restarts once.
    messages::setQuestionAnswerer([](const QString&) { return true; });
    chooseFile(dir.path("broken.bin"));
    click(QStringLiteral("Btn_Load_1"));
    EXPECT_EQ(mouse.storedImage(), broken) << "written as it is once the user agreed";
    EXPECT_EQ(mouse.restartCount(), 1);
}

TEST_F(WindowFaults, APartialBackupIsNeverSaved)
{
    start();
    arrive();
    // Fetch replies of length 5 leave the backup read incomplete, so no backup.bin appears and
    // exactly one message is shown.
    mouse.answerFetchesWithLength(5, 100);
    chooseFile(dir.path("backup"));
    click(QStringLiteral("Btn_Save_1"));
    EXPECT_FALSE(QFile::exists(dir.path("backup.bin")));
    EXPECT_EQ(shownMessages.size(), 1) << shownMessages.join('|').toStdString();
    EXPECT_TRUE(usable());
}

TEST_F(WindowFaults, FilesThatCannotBeReadAtStartAreShownInTheWindow)
{
    // Test mode points QStandardPaths at test locations, so the library and fire paths here do not
    // touch the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    const QString library = libraryFilePath(QString());
    const QString fire = fireScriptFilePath();
    QFile::remove(library);
    // A folder and a FIFO stand where the two files should be, so neither can be read as a regular
    // file at start.
    ASSERT_TRUE(QDir().mkpath(library)) << "a folder where the library should be";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fire).constData(), 0600), 0) << "a FIFO as the fire macro file";
    start();
    // Both read failures show in the content label right after start. After runFor(50), the
    // library failure has also been shown as a message.
    const QString hint = control<QLabel>(QStringLiteral("lbl_Content"))->text();
    EXPECT_TRUE(hint.contains(text(2, "Str801"))) << hint.toStdString();
    EXPECT_TRUE(hint.contains(text(2, "Str802"))) << hint.toStdString();
    runFor(50);
    EXPECT_TRUE(messageContains(text(2, "Str801"))) << shownMessages.join('|').toStdString();
    // Removes the folder and the FIFO so later tests find the paths free.
    QDir(library).removeRecursively();
    QFile::remove(fire);
}

TEST_F(WindowFaults, TheSingleInstanceSocketIsTheUsersOwnAndAStaleOneNeverStopsAStart)
{
    // The server path must lie under XDG_RUNTIME_DIR, the user's runtime folder.
    SingleInstance first(QStringLiteral("faults test instance"));
    EXPECT_TRUE(first.serverPath().startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR")))
        << first.serverPath().toStdString();
    // What a crashed editor leaves behind: the socket's file, with nobody listening.
    QFile stale(first.serverPath());
    // An empty file at the socket's path with nobody listening must not count as a running
    // instance.
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    EXPECT_FALSE(first.activateRunningInstance()) << "start anyway";
    EXPECT_TRUE(first.listen());
    // Once first listens, a second instance with the same name finds it.
    SingleInstance second(QStringLiteral("faults test instance"));
    EXPECT_TRUE(second.activateRunningInstance());
}

// Writes the mouse refused part-way: the window reads back what it touched, says what the mouse holds, and
// offers to write the change again; once the mouse takes reports again, writing again repairs it.
TEST_F(WindowFaults, ARefusedWriteIsJudgedByWhatTheMouseHoldsAndCanBeWrittenAgain)
{
    start();
    arrive();
    // Choosing Key_Assembly for key 3 opens the assembly dialog. There, Ctrl is ticked and key
    // 0x41 pressed to build the new code.
    chooseFromKeyMenu(3, QStringLiteral("Key_Assembly"));
    auto* dialog = window->findChild<AssemblyKeyDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QCheckBox*>(QStringLiteral("CB_Ctrl"))->setChecked(true);
    dialog->pressKey(0x41, {});      // A
    mouse.refuseDataReportsAfter(2); // profile 1 gets its first 14 bytes, not its checksum
    QString question;
    // The question appears only after the refused write has been read back. Answering yes writes
    // the change again, now against a mouse that takes reports.
    messages::setQuestionAnswerer([&](const QString& text) {
        question = text;
        mouse.refuseDataReportsAfter(-1); // the mouse takes reports again before the user says yes
        return true;
    });
    emit dialog->findChild<CaptionLabel*>(QStringLiteral("IB_Confirm"))->clicked();
    EXPECT_TRUE(question.contains(QLatin1String("inconsistent: profile 1"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QLatin1String("Write the change again?")));
    // Key 3's code is the third four-byte code from 192, so it sits at 200 to 203.
    const DeviceImage stored = mouse.storedImage();
    EXPECT_TRUE(isSectionValid(areaBytes(stored, image::Profile1))) << "written again whole";
    EXPECT_EQ(keyCodeText({stored[192 + 8], stored[193 + 8], stored[194 + 8], stored[195 + 8]}), "02010400");
    EXPECT_TRUE(usable());
}

TEST_F(WindowFaults, AProfileModeSwitchWithTheMouseGoneSaysSo)
{
    start();
    arrive();
    // The mouse vanishes after one report, so the profile switch is cut short. The messages must
    // say both that the state is unknown and that the mouse was unplugged.
    mouse.vanishAfterReports(1);
    clickBar("Switch");
    EXPECT_TRUE(messageContains(QStringLiteral("what it holds now is unknown")))
        << shownMessages.join('|').toStdString();
    EXPECT_TRUE(messageContains(QStringLiteral("the mouse was unplugged")));
}

// The window's write paths against a mouse that refuses data reports or is unplugged part-way: what the
// window says matches what the mouse holds. Nothing said: the whole change arrived. Otherwise the message
// names the outcome, and a mouse holding the whole change is never reported as failed.
TEST_F(WindowFaults, EveryWritePathTellsWhatTheMouseHolds)
{
    // A named action that writes to the mouse through one of the window's paths.
    struct Path {
        const char* name;
        std::function<void()> act;
    };
    const Path paths[] = {
        {"key menu", [this] { chooseFromKeyMenu(2, QStringLiteral("Key_Right")); }},
        {"combo toggle",
         [this] {
             control(QStringLiteral("IB_ComboKey6"))->show();
             click(QStringLiteral("IB_ComboKey6"));
         }},
        {"profile mode", [this] { clickBar("Switch"); }},
        {"reset", [this] { clickBar("Confirm1"); }},
    };
    // The faults: data reports refused from the first one or after two, or the mouse vanishing
    // after three or after forty reports.
    const std::function<void(EmulatedMouse&)> faults[] = {
        [](EmulatedMouse& m) { m.refuseDataReportsAfter(0); },
        [](EmulatedMouse& m) { m.refuseDataReportsAfter(2); },
        [](EmulatedMouse& m) { m.vanishAfterReports(3); },
        [](EmulatedMouse& m) { m.vanishAfterReports(40); },
    };
    QStringList said;
    // Messages and questions both go into said, so each run's whole output can be searched at
    // once.
    messages::setAnswerer([&](const QString& text) { said << text; });
    messages::setQuestionAnswerer([&](const QString& text) {
        said << text;
        return !text.contains(QLatin1String("again")); // the Reset question yes, writing again no
    });
    auto changed = defaultImage();
    changed[1000] = 0x55; // so that a Reset changes the mouse
    // Each run rebuilds the window on a mouse holding changed, so every path and fault starts from
    // the same state. A null fault gives the clean result.
    const auto run = [&](const Path& path, const std::function<void(EmulatedMouse&)>* fault) {
        window.reset();
        mouse.refuseDataReportsAfter(-1);
        mouse.vanishAfterReports(0);
        mouse.setStoredImage(changed);
        start();
        arrive();
        said.clear();
        if (fault)
            (*fault)(mouse);
        path.act();
        return mouse.storedImage();
    };
    for (const Path& path : paths) {
        // The fault-free run gives the image each faulted run is compared with. It must not offer
        // writing again.
        const auto wanted = run(path, nullptr);
        ASSERT_TRUE(said.filter(QLatin1String("again")).isEmpty()) << path.name;
        for (std::size_t f = 0; f < std::size(faults); ++f) {
            SCOPED_TRACE(std::string(path.name) + ", fault " + std::to_string(f));
            const auto held = run(path, &faults[f]);
            const QString told = said.join(QLatin1Char('|'));
            // failed is true when any outcome phrase appears. With no phrase, the mouse must hold
            // the whole change; with a failure other than "is unknown", it must not.
            const bool failed = told.contains(QLatin1String("none of it was stored")) ||
                                told.contains(QLatin1String("only part of this change")) ||
                                told.contains(QLatin1String("inconsistent")) ||
                                told.contains(QLatin1String("is unknown"));
            // No path may claim the change waits for a later write.
            EXPECT_FALSE(told.contains(QLatin1String("reaches the mouse with the next write")));
            if (!failed)
                EXPECT_EQ(held, wanted) << "nothing was said: " << told.toStdString();
            else if (!told.contains(QLatin1String("is unknown")))
                EXPECT_NE(held, wanted) << "the whole change arrived, yet: " << told.toStdString();
        }
    }
}

// The mouse leaves in the middle of a change while the monitor keeps looking (as its timer does while a box
// is open): one box at a time, the loss told once, and the page that waits for a mouse afterwards, with the
// buttons of no mouse and the status line saying none is found.
TEST_F(WindowFaults, AMouseLeavingDuringAChangeGivesOneBoxAtATimeAndTheNoDevicePage)
{
    struct Path {
        const char* name;
        std::function<void()> act;
        std::vector<int> reportsSent; // before the mouse leaves, all within the change
    };
    const Path paths[] = {
        {"key menu", [this] { chooseFromKeyMenu(3, QStringLiteral("Key_Right")); }, {1, 3}},
        {"profile mode", [this] { clickBar("Switch"); }, {1, 3}},
        {"reset", [this] { clickBar("Confirm1"); }, {1, 3, 40}},
    };
    // Swapping the first two four-byte codes of profile 1 and rewriting its checksum gives a valid
    // image whose key captions differ from those shown without a mouse.
    DeviceImage swapped = defaultImage(); // profile 1 with its first two buttons exchanged
    std::swap_ranges(swapped.begin() + 192, swapped.begin() + 196, swapped.begin() + 196);
    writeSectionChecksum(areaBytes(swapped, image::Profile1));
    // open counts the boxes currently up and mostOpen the most at once. Each box runs a monitor
    // tick while it is open, as a timer would, so a second box opened by the tick would be caught.
    int open = 0;
    int mostOpen = 0;
    QStringList said;
    const auto box = [&](const QString& text) {
        said << text;
        mostOpen = std::max(mostOpen, ++open);
        window->session().monitor().tick();
        --open;
    };
    for (const Path& path : paths) {
        for (const int reports : path.reportsSent) {
            SCOPED_TRACE(std::string(path.name) + ", gone after " + std::to_string(reports) + " reports");
            window.reset();
            mouse.vanishAfterReports(0);
            mouse.setStoredImage(swapped);
            start();
            const QStringList withoutMouse = keyLabelCaptions();
            arrive();
            ASSERT_NE(keyLabelCaptions(), withoutMouse) << "the mouse's own buttons are shown";
            said.clear();
            mostOpen = 0;
            int told = 0; // messages, questions aside
            messages::setAnswerer([&](const QString& text) {
                ++told;
                box(text);
            });
            messages::setQuestionAnswerer([&](const QString& text) {
                box(text);
                return true;
            });
            mouse.vanishAfterReports(reports);
            path.act();
            // A final tick lets the monitor notice the missing mouse when no box gave it a chance.
            window->session().monitor().tick();
            // Puts back the fixture's answerer, so messages after this point are collected as
            // usual.
            messages::setAnswerer([this](const QString& text) { shownMessages << text; });
            EXPECT_EQ(mostOpen, 1) << said.join('|').toStdString();
            EXPECT_EQ(told, 1) << "the loss is told once: " << said.join('|').toStdString();
            EXPECT_TRUE(overlaysShown());
            EXPECT_TRUE(window->session().state().noDevice);
            EXPECT_EQ(keyLabelCaptions(), withoutMouse);
            // The status line must say that no mouse is found.
            EXPECT_EQ(control<QLabel>(QStringLiteral("lbl_Content"))->text(), text(2, "Str854"));
            EXPECT_TRUE(usable());
        }
    }
}

} // namespace
} // namespace vkm::test
