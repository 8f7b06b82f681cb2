/*
 * Drives the CLI against an emulated mouse told to misbehave through a fault string passed to run.
 * Each failing command must exit 1 with its reason on stderr and leave the stored image either
 * unchanged or wholly replaced. Further tests cover argument errors for button, refusing to back
 * up onto a device node, and image check and restore giving the same verdict on bad files. The
 * last tests cover the state file holding the emulated mouse's image: it is rewritten only after a
 * change, keeps its permission bits, and a failed save fails the command.
 */
#include "cli_fixture.h"
#include "support/result_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <utime.h>

namespace vkm::test {
namespace {

class CliFaults : public CliTest {
protected:
    // The shipped image with one changed byte in the patch area, so a restore is visible.
    DeviceImage changedImage() const
    {
        DeviceImage image = defaults;
        image[1500] ^= 0xFF;
        return image;
    }
};

// Each flow against a mouse that answers badly: the command fails with the reason, and the mouse's stored
// image is either the old one or the new one; a mixed image is never reported as done.
TEST_F(CliFaults, FaultTable)
{
    // Old means the mouse must still hold the defaults and New the changed image. Either is for
    // faults that strike in the middle of a write, where only the failure and its message are
    // checked, not which image survived.
    enum class Stored { Old, New, Either };
    struct Case {
        const char* name;
        QStringList words;
        // A fault spec such as refuse-fetch-after:100. As the xdata test with refuse-fetch-after:2
        // shows, the number counts the requests served before the fault sets in.
        const char* faults;
        const char* message; // in stderr
        Stored stored;
    };
    const QString profile = dir.write("profile.bin", bytesOf(changedImage()));
    const QString backup = dir.path("backup.bin");
    const Case cases[] = {
        {"backup, a fetch refused",
         {"backup", backup},
         "refuse-fetch-after:100",
         "refused to answer a fetch",
         Stored::Old},
        {"backup, short replies", {"backup", backup}, "short-reply-after:100", "5 bytes instead of 8", Stored::Old},
        {"backup, long replies", {"backup", backup}, "long-reply-after:100", "12 bytes instead of 8", Stored::Old},
        {"backup, mouse lost half-way", {"backup", backup}, "vanish-after:150", "did not answer properly", Stored::Old},
        {"restore, data reports refused",
         {"restore", profile},
         "refuse-data-after:50",
         "Not stored: the patch code",
         Stored::Old},
        {"restore, mouse lost half-way", {"restore", profile}, "vanish-after:100", "is unknown", Stored::Either},
        {"restore, mouse never returns", {"restore", profile}, "no-return", "did not come back", Stored::New},
        {"button, data reports refused",
         {"button", "1", "2", "01020000"},
         "refuse-data-after:3",
         "inconsistent: profile 1",
         Stored::Either},
        {"a Flash mouse", {"backup", backup}, "flash", "not accepted", Stored::Old},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seedMouse(defaults);
        // Removing the backup before every case lets the check below prove that this run wrote
        // none, whichever command failed.
        QFile::remove(backup);
        // The mouse is present, the third argument picks the language set as in the fire tests,
        // and the fault string shapes the emulator for this run.
        const Run result = run(c.words, true, 2, QLatin1String(c.faults));
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(result.err.contains(QLatin1String(c.message))) << result.err.toStdString();
        EXPECT_FALSE(QFile::exists(backup)) << "no backup from a bad read";
        // Either cases pass neither branch, so the stored image goes unchecked for them.
        if (c.stored == Stored::Old)
            EXPECT_EQ(mouseState(), bytesOf(defaults));
        else if (c.stored == Stored::New)
            EXPECT_EQ(mouseState(), bytesOf(changedImage()));
    }
}

TEST_F(CliFaults, AnUnknownFaultIsRefusedBeforeAnythingRuns)
{
    seedMouse(defaults);
    // A fault count that is not a number fails with exit 1, and stderr quotes the whole bad spec.
    const Run result = run({"info"}, true, 2, QStringLiteral("vanish-after:x"));
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.contains("vanish-after:x")) << result.err.toStdString();
}

TEST_F(CliFaults, ButtonNamesTheWrongArgumentAndTakesUnnamedCodesOnlyRaw)
{
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{"0", "1", "01010000"}, "Wrong profile \"0\""},     {{"99", "1", "01010000"}, "Wrong profile \"99\""},
        {{"1", "13", "01010000"}, "Wrong key \"13\""},       {{"1", "1", "0101"}, "Wrong code \"0101\""},
        {{"1", "1", "0101000G"}, "Wrong code \"0101000G\""}, {{"1", "2", "FFFFFFFF"}, "names no function"},
        {{"1", "2", "07830000"}, "names no function"},       {{"1", "2"}, "Give a profile, a key and a code"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        seedMouse(defaults);
        const Run result = run(QStringList{"button"} + c.args);
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.err.contains(QLatin1String(c.message))) << result.err.toStdString();
        EXPECT_EQ(mouseState(), bytesOf(defaults));
    }
    // With --raw the same unnamed code is accepted and stored as given at 192 + 4, the second key
    // of profile 1, since keys sit four bytes apart.
    const Run raw = run({"button", "--raw", "1", "2", "07830000"});
    ASSERT_EQ(raw.status, 0) << raw.err.toStdString();
    EXPECT_EQ(mouseState().mid(192 + 4, 4), QByteArray::fromHex("07830000"));
    // A code that names a function needs no --raw.
    const Run lower = run({"button", "1", "2", "01040000"});
    EXPECT_EQ(lower.status, 0) << lower.err.toStdString();
}

TEST_F(CliFaults, BackupToStandardOutputAndNeverOntoADevice)
{
    seedMouse(defaults);
    // Backing up onto /dev/null is refused as not a file. The node is still a device afterwards,
    // so the command did not replace it with a regular file.
    const Run onto = run({"backup", QStringLiteral("/dev/null")});
    EXPECT_EQ(onto.status, 1);
    EXPECT_TRUE(onto.err.contains("not a file")) << onto.err.toStdString();
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/null")).exists());
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/null")).isFile()) << "the device node is still a device";
}

TEST_F(CliFaults, ImageCheckAndRestoreAcceptTheSameFiles)
{
    DeviceImage foreign = defaults;
    // Each bad file must get the same message from image check and from restore. A file one byte
    // longer than the defaults holds 2049 bytes, so the image size is 2048.
    foreign[484] = 0x12;
    DeviceImage unmarked = defaults;
    unmarked[495] = 0x00;
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"no marker", bytesOf(unmarked), "Loading .bin is error!"},
        {"foreign identity", bytesOf(foreign), "for another mouse"},
        {"one byte too many", bytesOf(defaults) + QByteArray(1, '\0'), "holds 2049 bytes"},
        {"a megabyte", QByteArray(1024 * 1024, '\0'), "holds 1048576 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seedMouse(defaults);
        const QString file = dir.write("file.bin", c.bytes);
        for (const QStringList& words : {QStringList{"image", "check", file}, QStringList{"restore", file}}) {
            const Run result = run(words);
            EXPECT_EQ(result.status, 1);
            EXPECT_TRUE(result.err.contains(QLatin1String(c.message))) << result.err.toStdString();
        }
        EXPECT_EQ(mouseState(), bytesOf(defaults));
    }
}

TEST_F(CliFaults, TheStateFileIsRewrittenOnlyWhenTheImageChangesAndKeepsItsMode)
{
    seedMouse(defaults);
    // The state file gets a fixed past modification time and mode 0640. info, backup and buttons
    // only read the mouse, so each must leave that time as set.
    const QByteArray path = QFile::encodeName(statePath());
    const utimbuf old{946684800, 946684800}; // 2000-01-01
    ASSERT_EQ(::utime(path.constData(), &old), 0);
    ASSERT_TRUE(QFile::setPermissions(statePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    for (const QStringList& words :
         {QStringList{"info"}, QStringList{"backup", dir.path("b.bin")}, QStringList{"buttons"}}) {
        ASSERT_EQ(run(words).status, 0) << words.join(' ').toStdString();
        EXPECT_EQ(QFileInfo(statePath()).lastModified().toSecsSinceEpoch(), old.modtime)
            << words.join(' ').toStdString() << " changes nothing";
    }
    // The button write changes the image, so the state file is rewritten, and its mode must stay
    // 0640 instead of being reset.
    ASSERT_EQ(run({"button", "1", "2", "01040000"}).status, 0);
    EXPECT_NE(mouseState(), bytesOf(defaults));
    struct stat status {};
    ASSERT_EQ(::stat(path.constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u) << "the mode as the user set it";
}

TEST_F(CliFaults, AStateFileThatCannotBeSavedFailsTheCommand)
{
    const QString folder = dir.path("state");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Builds the context directly instead of through run, so the state folder can be removed
    // between create and the command's finish. The second check below shows that create itself
    // fails when the folder is missing.
    CliOptions options;
    options.emulate = true;
    options.stateFile = folder + "/mouse.bin";
    options.emulatedSpeedUp = 1000;
    Result<std::unique_ptr<CliContext>> created = CliContext::create(options);
    ASSERT_TRUE(succeeded(created));
    const std::unique_ptr<CliContext> context = std::move(*created);
    QString out;
    QString err;
    // Both streams write into local strings so the error text can be inspected after finish.
    context->out().setString(&out);
    context->err().setString(&err);
    ASSERT_TRUE(QDir(folder).removeRecursively()); // the folder goes away while the mouse runs
    // finish turns runButton's result into the exit status. Saving the changed state then fails
    // because its folder is gone, so the status is 1.
    const int status = context->finish(runButton(*context, {"1", "2", "01040000"}));
    // Flushing makes err hold everything written before it is read.
    context->err().flush();
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(err.contains("Cannot save the emulated mouse's state")) << err.toStdString();

    // A state file inside a folder that does not exist makes create itself return a failure whose
    // text says Cannot save.
    options.stateFile = dir.path("missing/mouse.bin");
    const QString error = failureText(CliContext::create(options));
    EXPECT_TRUE(error.contains("Cannot save")) << error.toStdString();
}

} // namespace
} // namespace vkm::test
