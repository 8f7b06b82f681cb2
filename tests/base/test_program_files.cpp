// Every file the programs keep or write for the user, written on a full disk and through failing system
// calls: the old file stays as it was, no temporary file is left behind and the error names the real cause.
#include "base/file_store.h"
#include "base/language_choice.h"
#include "device/emulated_mouse.h"
#include "fire/fire_script_file.h"
#include "image/profile_file.h"
#include "macros/macro_library.h"
#include "settings/pointer_store.h"
#include "support/failing_file_system.h"
#include "support/full_disk.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace vkm::test {
namespace {

struct Writer {
    const char* name;
    // For settings.ini this function also points XDG_CONFIG_HOME at `folder`, which is why it is
    // called again before each write.
    std::function<QString(const QString& folder)> file; // where the writer writes inside `folder`
    QByteArray old;                                     // what the file holds before
    std::function<Result<>(const QString& file)> write;
    // The profile file and the macro export are the false ones; they are skipped by the test that
    // puts a link, FIFO or device in the file's place.
    bool ownFile = true; // the program's own file (never written through a link) rather than one the user named
};

const QByteArray OldText = "old content\n";

std::vector<Writer> writers()
{
    const auto named = [](const char* name) {
        return [name](const QString& folder) { return QDir(folder).filePath(QString::fromLatin1(name)); };
    };
    // The export gets its name without ".bin": sizeof counts the terminating NUL, so 5 - 1 = 4
    // characters are cut. The tests then read the result at macros.bin.
    return {
        {"profile file (backup, image defaults)", named("backup.bin"), OldText,
         [](const QString& file) { return writeProfileFile(file, DeviceImage{}); }, false},
        {"macro export", named("macros.bin"), OldText,
         [](const QString& file) { return exportAllMacros(MacroLibrary{}, file.chopped(int(sizeof(".bin")) - 1)); },
         false},
        {"macro library", named("VKM4207x-Macro.bin"), OldText,
         [](const QString& file) {
             MacroLibrary library;
             library.filePath = file;
             return RefreshPCMacro(library);
         }},
        {"fire script file", named("Fire Macro.bin"), OldText,
         [](const QString& file) { return saveFireScriptFile(FireScripts{}, file); }},
        {"pointer.ini", named("pointer.ini"), "[Pointer]\nMouseSensitivity=7\n",
         [](const QString& file) {
             // The write must change MouseSensitivity from the 7 in the old file to 3.
             return PointerStore(file).write({{QStringLiteral("MouseSensitivity"), QStringLiteral("3")}});
         }},
        {"settings.ini",
         [](const QString& folder) {
             qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
             QDir().mkpath(QFileInfo(languageChoiceFile()).path());
             return languageChoiceFile();
         },
         "[language]\nset=1\n", [](const QString&) { return rememberSetNumber(3); }},
        {"emulated mouse's state file", named("mouse.bin"), QByteArray(2048, '\x11'),
         [](const QString& file) {
             // This writer reports a failed write through stateFileError() rather than through a
             // return value, so that error is turned into a Result here.
             EmulatedMouse mouse(EmulatedMouse::StoredImage{});
             if (Result<> attached = mouse.attachStateFile(file, EmulatedStateFile::Locking::WholeRun); !attached)
                 return attached;
             mouse.setStoredImage(EmulatedMouse::StoredImage{});
             if (const QString error = mouse.stateFileError(); !error.isEmpty())
                 return Result<>(failure(UserText::plain(error)));
             return Result<>();
         }},
    };
}

QStringList temporaryFiles(const QString& folder)
{
    // QDir::Hidden also lists temporary names that start with a dot.
    return QDir(folder).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden);
}

// Writes with every writer over its old file in `folder` and checks each failed honestly with `reason`.
void expectEveryWriteFails(const QString& folder, const std::function<void()>& prepare, const char* reason)
{
    // Every old file is written before prepare() runs, so the setup itself is not hit by the full
    // disk or the failing calls.
    std::vector<std::pair<const Writer*, QString>> files;
    const std::vector<Writer> all = writers();
    for (const Writer& writer : all) {
        const QString file = writer.file(folder);
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(writer.old) == writer.old.size()) << writer.name;
        old.close();
        files.emplace_back(&writer, file);
    }
    prepare();
    for (const auto& [writer, file] : files) {
        SCOPED_TRACE(writer->name);
        writer->file(folder); // settings.ini: points the config folder here again
        const Result<> written = writer->write(file);
        EXPECT_FALSE(written);
        const QString error = logText(written.message());
        // The expected text is strerror of the injected errno. "Unknown error" would mean the
        // errno was lost before the message was built.
        EXPECT_TRUE(error.contains(QString::fromLocal8Bit(reason))) << error.toStdString();
        EXPECT_FALSE(error.contains("Unknown error")) << error.toStdString();
        QFile kept(file);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), writer->old) << "the old file is kept";
        // The folder of each file is checked, because settings.ini lies in a subfolder.
        EXPECT_EQ(temporaryFiles(QFileInfo(file).path()), QStringList()) << "nothing is left behind";
    }
}

TEST(ProgramFiles, AFullDiskKeepsEveryOldFile)
{
    FullDisk disk;
    // The test needs a disk that FullDisk can fill; otherwise it is skipped with the stated
    // reason.
    if (!disk.available())
        GTEST_SKIP() << disk.unavailableReason();
    expectEveryWriteFails(
        disk.path(QString()), [&] { ASSERT_TRUE(disk.fill()); }, std::strerror(ENOSPC));
}

TEST(ProgramFiles, AFailingSystemCallKeepsEveryOldFile)
{
    using Step = FailingFileSystem::Step;
    const struct {
        Step step;
        int error;
    } failures[] = {
        {Step::Write, ENOSPC}, {Step::Write, EIO}, {Step::Fsync, EIO}, {Step::Close, EDQUOT}, {Step::Rename, EACCES}};
    for (const auto& failure : failures) {
        SCOPED_TRACE(int(failure.step));
        TempDir dir;
        FailingFileSystem calls(failure.step, failure.error);
        // The failing calls are only put in place by prepare(), after the old files exist, and
        // stay in place until this iteration ends.
        std::optional<ScopedFileSystemCalls> failing;
        expectEveryWriteFails(
            dir.path(QString()), [&] { failing.emplace(calls); }, std::strerror(failure.error));
    }
}

TEST(ProgramFiles, InterruptedAndShortWritesStillWriteEverything)
{
    TempDir dir;
    // With Step::None and error 0 no step is given an error, so every writer is expected to
    // succeed while these calls are in place.
    FailingFileSystem calls(FailingFileSystem::Step::None, 0);
    const ScopedFileSystemCalls interrupted(calls);
    for (const Writer& writer : writers()) {
        SCOPED_TRACE(writer.name);
        // No old file is written here, so the check is only that each writer produced non-empty
        // bytes.
        const QString file = writer.file(dir.path(QString()));
        const Result<> result = writer.write(file);
        ASSERT_TRUE(result) << logText(result.message()).toStdString();
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        EXPECT_FALSE(bytes.isEmpty());
        EXPECT_NE(bytes, writer.old);
    }
}

// A link, a FIFO or a device in place of one of the program's own files: nothing hangs, a link is replaced
// by a regular file without touching what it named, and a FIFO or a device is refused and left as it is.
TEST(ProgramFiles, OwnFilesAreNeverWrittenThroughWhatStandsInTheirPlace)
{
    enum class Stand { LinkToFile, Fifo, Device };
    for (const Writer& writer : writers()) {
        if (!writer.ownFile)
            continue;
        for (const Stand stand : {Stand::LinkToFile, Stand::Fifo, Stand::Device}) {
            SCOPED_TRACE(std::string(writer.name) + " / " + std::to_string(int(stand)));
            TempDir dir;
            const QString file = writer.file(dir.path(QString()));
            const QByteArray encoded = QFile::encodeName(file);
            const QString other = dir.write("other.bin", writer.old);
            if (stand == Stand::LinkToFile)
                ASSERT_TRUE(QFile::link(other, file));
            if (stand == Stand::Fifo)
                ASSERT_EQ(::mkfifo(encoded.constData(), 0600), 0);
            if (stand == Stand::Device && ::mknod(encoded.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                continue; // creating a device node needs root
            const Result<> written = writer.write(file);
            const QString error = logText(written.message());
            struct stat status {};
            // lstat does not follow links, so a link left in place would fail S_ISREG.
            ASSERT_EQ(::lstat(encoded.constData(), &status), 0);
            // other.bin holds the writer's old bytes in every case, whether or not a link named
            // it.
            EXPECT_EQ(dir.read("other.bin"), writer.old) << "a linked file is never changed";
            if (stand == Stand::LinkToFile) {
                EXPECT_TRUE(written) << error.toStdString();
                EXPECT_TRUE(S_ISREG(status.st_mode)) << "the link is replaced by a regular file";
            } else {
                EXPECT_FALSE(written);
                EXPECT_TRUE(error.contains(stand == Stand::Fifo ? "a FIFO" : "a device")) << error.toStdString();
                EXPECT_EQ(S_ISFIFO(status.st_mode), stand == Stand::Fifo);
                EXPECT_EQ(S_ISCHR(status.st_mode), stand == Stand::Device);
            }
        }
    }
}

// The settings files are read without blocking on a FIFO or reading a device: the values fall back to none.
TEST(ProgramFiles, SettingsFilesReadNothingFromAFifoOrADevice)
{
    TempDir dir;
    const QString pointer = dir.path("pointer.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pointer).constData(), 0600), 0);
    // Reading pointer.ini from a FIFO must fail at once instead of waiting for a writer.
    EXPECT_FALSE(PointerStore(pointer).read());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path("config")));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(languageChoiceFile()).path()));
    // With the choice file linked to an endless device, startingSetNumber falls back to the
    // locale, giving 2 for English and 1 for Chinese (China), as on a first start.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), languageChoiceFile()));
    EXPECT_EQ(startingSetNumber(QLocale(QLocale::English)), 2);
    EXPECT_EQ(startingSetNumber(QLocale(QLocale::Chinese, QLocale::China)), 1);
}

} // namespace
} // namespace vkm::test
