/*
 * Tests readWholeFile and writeFileAtomically from base/file_store.h. A read succeeds only on a
 * regular file no larger than its byte limit; anything else fails with a message that starts
 * "Cannot read" and names the cause. A write refuses any path that is not a regular file and
 * leaves it as it was. Through a link, it writes to the link's target only with
 * AtSymlink::ReplaceLinkedFile, and a replaced file keeps its mode. Each test works in its own
 * TempDir, and the last one renders a single refusal through three language tables.
 */
#include "base/file_store.h"

#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace vkm::test {
namespace {

// Every read either returns at once with the file's bytes or refuses with a reason: nothing blocks on a
// FIFO, nothing reads a device or a huge file into memory.
TEST(FileStore, ReadsOnlyRegularFilesWithinTheLimit)
{
    TempDir dir;
    const QString small = dir.write("small.bin", QByteArray(100, 'x'));
    const QString fifo = dir.path("fifo");
    // A FIFO that no process has open for writing blocks a plain open for reading, so this case
    // hangs the test unless readWholeFile looks at the file's type first.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = dir.path("huge.bin");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Resizing a new file extends it without writing any data. 1 << 30 is 1073741824 bytes,
        // far beyond FileReadLimit, which the expected message gives as 1048576.
        ASSERT_TRUE(file.resize(qint64(1) << 30)); // 1 GB, sparse
    }
    struct Case {
        const char* name;
        QString path;
        qint64 limit;
        // The reason is a substring the error must contain, and the loop tests *c.reason to tell
        // success from failure.
        const char* reason; // empty: the read succeeds
    };
    // The 100-byte file passes with limit 100 but fails with 99, so the limit is inclusive.
    // dir.path(QString()) is the temporary folder itself.
    const Case cases[] = {
        {"a small file", small, FileReadLimit, ""},
        {"exactly at the limit", small, 100, ""},
        {"one byte over the limit", small, 99, "more than 99 bytes"},
        {"a FIFO without a writer", fifo, FileReadLimit, "a FIFO"},
        {"an endless device", QStringLiteral("/dev/zero"), FileReadLimit, "a device"},
        {"a random device", QStringLiteral("/dev/urandom"), FileReadLimit, "a device"},
        {"a folder", dir.path(QString()), FileReadLimit, "a folder"},
        {"a 1 GB file", huge, FileReadLimit, "more than 1048576 bytes"},
        {"a missing file", dir.path("missing.bin"), FileReadLimit, "No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<QByteArray> bytes = readWholeFile(c.path, c.limit);
        const QString error = logText(bytes.message());
        if (*c.reason == '\0') {
            // An assertion here ends the whole test, not only this case.
            ASSERT_TRUE(bytes) << error.toStdString();
            // Every case that succeeds reads `small`, so the expected size is always 100.
            EXPECT_EQ(bytes->size(), 100);
        } else {
            EXPECT_FALSE(bytes);
            EXPECT_TRUE(error.startsWith("Cannot read")) << error.toStdString();
            EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
        }
    }
    // A file that tells no size, as those in /proc do, is read whole all the same.
    const Result<QByteArray> told = readWholeFile(QStringLiteral("/proc/self/status"));
    // A file in /proc reports a size of 0. The content checks below show the bytes were read to
    // the end of the file rather than cut at that size.
    ASSERT_TRUE(told);
    EXPECT_TRUE(told->startsWith("Name:"));
    EXPECT_TRUE(told->contains("\nPid:"));
}

// A write to each of a FIFO, a character device and a folder must fail. The stat checks afterwards
// show that none of them was replaced by a regular file.
TEST(FileStore, NeverReplacesWhatIsNotARegularFile)
{
    TempDir dir;
    const QString fifo = dir.path("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, QStringLiteral("/dev/null"), dir.path(QString())}) {
        SCOPED_TRACE(path.toStdString());
        // ReplaceLink is the strictest mode, the one used for the program's own files.
        const Result<> written = writeFileAtomically(path, "image", AtSymlink::ReplaceLink);
        EXPECT_FALSE(written);
        EXPECT_TRUE(logText(written.message()).contains("not a file")) << logText(written.message()).toStdString();
    }
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the FIFO is still a FIFO";
    ASSERT_EQ(::stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode)) << "the device node is still a device";

    // A new name in the same folder is written, so the refusals come from the type of the node at
    // the path and not from the folder.
    const Result<> written = writeFileAtomically(dir.path("file.bin"), "image", AtSymlink::ReplaceLink);
    ASSERT_TRUE(written) << logText(written.message()).toStdString();
    EXPECT_EQ(dir.read("file.bin"), "image");
}

// A file the user named through a link is written where the link points; the program's own files never
// write through a link, whatever it points at.
TEST(FileStore, ALinkIsFollowedOnlyForFilesTheUserNamed)
{
    struct Case {
        const char* name;
        AtSymlink atSymlink;
        const char* pointsAt; // empty: the link points at "other.bin" in the same folder
        bool linkStays;       // the link still stands and what it names holds the new bytes
    };
    // With ReplaceLinkedFile the link stays and its target gets the new bytes. With ReplaceLink
    // the link itself gives way to a regular file.
    const Case cases[] = {
        {"user's file, link to a file", AtSymlink::ReplaceLinkedFile, "", true},
        {"user's file, dangling link", AtSymlink::ReplaceLinkedFile, "sub/new.bin", true},
        {"own file, link to a file", AtSymlink::ReplaceLink, "", false},
        {"own file, link to a device", AtSymlink::ReplaceLink, "/dev/null", false},
        {"own file, link to a FIFO", AtSymlink::ReplaceLink, "fifo", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh folder, so a link replaced in one case cannot affect the next.
        TempDir dir;
        ASSERT_TRUE(QDir().mkpath(dir.path("sub")));
        dir.write("other.bin", "other");
        ASSERT_EQ(::mkfifo(QFile::encodeName(dir.path("fifo")).constData(), 0600), 0);
        const QString target = *c.pointsAt ? QString::fromLatin1(c.pointsAt) : QStringLiteral("other.bin");
        // A relative target is made absolute inside the folder, while "/dev/null" is used as it
        // stands.
        ASSERT_TRUE(QFile::link(target.startsWith('/') ? target : dir.path(target), dir.path("link.bin")));
        const Result<> written = writeFileAtomically(dir.path("link.bin"), "new", c.atSymlink);
        ASSERT_TRUE(written) << logText(written.message()).toStdString();
        EXPECT_EQ(QFileInfo(dir.path("link.bin")).isSymLink(), c.linkStays);
        // When the link still stands, this read follows it, so it checks that the target got the
        // new bytes.
        EXPECT_EQ(dir.read("link.bin"), "new");
        if (c.linkStays)
            continue;
        // In every ReplaceLink case, other.bin and the FIFO and device below must be untouched,
        // whichever of them the link named.
        EXPECT_EQ(dir.read("other.bin"), "other") << "what the link named is untouched";
        struct stat status {};
        ASSERT_EQ(::stat("/dev/null", &status), 0);
        EXPECT_TRUE(S_ISCHR(status.st_mode));
        ASSERT_EQ(::stat(QFile::encodeName(dir.path("fifo")).constData(), &status), 0);
        EXPECT_TRUE(S_ISFIFO(status.st_mode));
    }
}

// The same path is rewritten three times with modes 0600, 0640 and 0755. A write that puts a new
// file in place must carry over the mode of the file it replaces. Masking with 07777 keeps only
// the permission bits.
TEST(FileStore, AReplacedFileKeepsItsMode)
{
    TempDir dir;
    const QByteArray path = QFile::encodeName(dir.write("file.bin", "old"));
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0755)}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(path.constData(), mode), 0);
        ASSERT_TRUE(writeFileAtomically(QFile::decodeName(path), "new", AtSymlink::ReplaceLink));
        struct stat status {};
        ASSERT_EQ(::stat(path.constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode);
    }
}

// A refusal is told in the words of the table the reader chose: the Chinese set has its own text, the English
// sets the words the command line has always printed.
TEST(FileStore, RefusalsAreToldInTheChosenLanguage)
{
    TempDir dir;
    const QString folder = dir.path(QString());
    // The expected texts show the path in its native-separator form, as the messages do.
    const QString shownFolder = QDir::toNativeSeparators(folder);
    struct Case {
        const char* name;
        UserText message;
        QString english;
        QString chinese;
    };
    // Each message is built once, and the loop then renders that same UserText through all three
    // tables.
    const Case cases[] = {
        {"a folder read", readWholeFile(folder).message(),
         QStringLiteral("Cannot read %1: it is a folder, not a file").arg(shownFolder),
         QStringLiteral("无法读取 %1：它是文件夹，不是文件").arg(shownFolder)},
        {"a folder written over", writeFileAtomically(folder, "x", AtSymlink::ReplaceLink).message(),
         QStringLiteral("Cannot write %1: it is a folder, not a file; choose a file name").arg(shownFolder),
         QStringLiteral("无法写入 %1：它是文件夹，不是文件；请选择文件名").arg(shownFolder)},
        {"a file over the limit", readWholeFile(dir.write("big.bin", QByteArray(10, 'x')), 9).message(),
         QStringLiteral("Cannot read %1: it holds more than 9 bytes")
             .arg(QDir::toNativeSeparators(dir.path("big.bin"))),
         QStringLiteral("无法读取 %1：文件超过 9 字节").arg(QDir::toNativeSeparators(dir.path("big.bin")))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.message.in(languageTable(2)), c.english);
        EXPECT_EQ(c.message.in(languageTable(3)), c.english);
        EXPECT_EQ(c.message.in(languageTable(1)), c.chinese);
    }
}

} // namespace
} // namespace vkm::test
