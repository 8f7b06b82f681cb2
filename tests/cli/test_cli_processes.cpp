// vkm-ctl as separate processes on one emulated mouse's state file: a writer killed at any moment leaves the
// old image or the new one, two commands at once both keep their change, and output that cannot be written
// fails the command.
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <sys/resource.h>
#include <thread>

namespace vkm::test {
namespace {

// Runs the built vkm-ctl binary as a child process, on a state file named mouse.bin inside the
// test folder. Each started process gets --emulate= with that file ahead of the given arguments.
class CliProcesses : public ::testing::Test {
protected:
    QString state() const { return dir.path("mouse.bin"); }

    std::unique_ptr<QProcess> start(const QStringList& args) const
    {
        auto process = std::make_unique<QProcess>();
        process->setProgram(QStringLiteral(VKM_CTL_PATH));
        process->setArguments(QStringList{QStringLiteral("--emulate=") + state()} + args);
        process->start();
        // The check is not fatal, so the process is returned even if it failed to start, and
        // finish then reports the failure.
        EXPECT_TRUE(process->waitForStarted()) << process->errorString().toStdString();
        return process;
    }

    static int finish(QProcess& process)
    {
        EXPECT_TRUE(process.waitForFinished(60000));
        // A crashed or killed process yields -1, so it cannot be mistaken for a real exit code.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    int runCtl(const QStringList& args) const { return finish(*start(args)); }

    // The state file after `commands` ran one after the other from `from`.
    QByteArray afterInTurn(const QByteArray& from, const std::vector<QStringList>& commands) const
    {
        // The state file is set to the starting image, then each command runs to completion before
        // the next starts.
        dir.write("mouse.bin", from);
        for (const QStringList& command : commands)
            EXPECT_EQ(runCtl(command), 0) << command.join(' ').toStdString();
        return dir.read("mouse.bin");
    }

    TempDir dir;
};

TEST_F(CliProcesses, AKilledRestoreLeavesTheOldImageOrTheNewOne)
{
    // a.bin holds the default image and b.bin the image after the DPI change; the check below
    // proves they differ.
    ASSERT_EQ(runCtl({"backup", dir.path("a.bin")}), 0);
    ASSERT_EQ(runCtl({"dpi", "value", "1", "1600"}), 0);
    ASSERT_EQ(runCtl({"backup", dir.path("b.bin")}), 0);
    const QByteArray images[] = {dir.read("a.bin"), dir.read("b.bin")};
    ASSERT_NE(images[0], images[1]);

    // One uninterrupted restore is timed. The kill delays are then drawn from 0 up to that time,
    // with bounded(n + 1) giving 0..n microseconds, so kills land at every point of a run.
    const auto began = std::chrono::steady_clock::now();
    ASSERT_EQ(runCtl({"restore", dir.path("a.bin")}), 0);
    const auto oneRun = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
    int changed = 0;
    for (int attempt = 0; attempt < 60; ++attempt) {
        const QByteArray before = dir.read("mouse.bin");
        // The target is always the image the file does not hold, so a restore that completes
        // before the kill shows up as a change.
        const QString target = before == images[0] ? dir.path("b.bin") : dir.path("a.bin");
        const std::unique_ptr<QProcess> writer = start({"restore", target});
        std::this_thread::sleep_for(
            std::chrono::microseconds(QRandomGenerator::global()->bounded(qint64(oneRun.count()) + 1)));
        writer->kill();
        writer->waitForFinished(60000);
        const QByteArray after = dir.read("mouse.bin");
        ASSERT_TRUE(after == images[0] || after == images[1])
            << "attempt " << attempt << ": " << after.size() << " bytes, neither image";
        // changed counts only the restores that landed. It is recorded as a property, not
        // asserted, since the timing varies.
        changed += after != before;
    }
    RecordProperty("restores that landed before the kill", changed);
    // A full run afterwards must leave no *.tmp files, hidden ones included, in the test folder.
    ASSERT_EQ(runCtl({"dpi"}), 0);
    EXPECT_EQ(QDir(dir.path(QString())).entryList({"*.tmp"}, QDir::Files | QDir::Hidden), QStringList())
        << "what killed writers left is cleared by the next one";
}

TEST_F(CliProcesses, TwoCommandsAtOnceBothKeepTheirChange)
{
    const QStringList dpi{"dpi", "value", "1", "1600"};
    const QStringList light{"light", "speed", "3"};
    ASSERT_EQ(runCtl({"dpi"}), 0); // creates the state file from the defaults
    const QByteArray defaults = dir.read("mouse.bin");
    // The two serial orders give the only results allowed for the concurrent run.
    const QByteArray bothInTurn[] = {afterInTurn(defaults, {dpi, light}), afterInTurn(defaults, {light, dpi})};
    // Each command alone must change the image, or losing one of the changes would go unseen.
    ASSERT_NE(afterInTurn(defaults, {dpi}), defaults);
    ASSERT_NE(afterInTurn(defaults, {light}), defaults);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        dir.write("mouse.bin", defaults);
        // Both processes are started before either is waited on, so they run at the same time on
        // the same state file.
        const std::unique_ptr<QProcess> first = start(dpi);
        const std::unique_ptr<QProcess> second = start(light);
        EXPECT_EQ(finish(*first), 0);
        EXPECT_EQ(finish(*second), 0);
        const QByteArray after = dir.read("mouse.bin");
        EXPECT_TRUE(after == bothInTurn[0] || after == bothInTurn[1]) << "a change reported as done was lost";
    }
}

// Under a file-size limit smaller than the image the state file cannot be saved: the command says so and
// fails, and the file keeps the old image whole.
TEST_F(CliProcesses, AFileSizeLimitFailsTheCommandAndKeepsTheStateFile)
{
    ASSERT_EQ(runCtl({"dpi"}), 0);
    const QByteArray before = dir.read("mouse.bin");
    QProcess process;
    process.setProgram(QStringLiteral(VKM_CTL_PATH));
    process.setArguments({QStringLiteral("--emulate=") + state(), "dpi", "value", "1", "1600"});
    // The modifier runs in the child before the program starts. It caps file size at 1024 bytes
    // for both the soft and hard limit, below the size of the image, so saving the state file
    // fails with EFBIG.
    process.setChildProcessModifier([] {
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    process.start();
    EXPECT_EQ(finish(process), 1);
    // The error output must contain the system's text for EFBIG.
    EXPECT_TRUE(process.readAllStandardError().contains(std::strerror(EFBIG)));
    EXPECT_EQ(dir.read("mouse.bin"), before);
}

TEST_F(CliProcesses, OutputThatCannotBeWrittenFailsTheCommand)
{
    const QStringList commands[] = {{"export", "-"}, {"backup", "-"}, {"dpi"}};
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.join(' ').toStdString());
        QProcess process;
        process.setProgram(QStringLiteral(VKM_CTL_PATH));
        process.setArguments(QStringList{QStringLiteral("--emulate")} + command);
        // Every write to /dev/full fails with "No space left on device", so the commands that
        // print to standard output must fail.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start();
        EXPECT_NE(finish(process), 0);
        EXPECT_TRUE(process.readAllStandardError().contains("No space left on device"));
    }
}

} // namespace
} // namespace vkm::test
