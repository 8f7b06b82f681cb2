// Every command that writes a file, on a full disk: it fails with the system's reason, says nothing was
// saved, and the file it would have replaced keeps its old content.
#include "cli_fixture.h"
#include "settings/pointer_store.h"
#include "support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vkm::test {
namespace {

class CliFullDisk : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        if (!disk.available())
            GTEST_SKIP() << disk.unavailableReason();
    }

    FullDisk disk;
};

TEST_F(CliFullDisk, AFileCommandFailsHonestlyAndKeepsTheOldFile)
{
    const struct {
        const char* name;
        QStringList words; // the file's name is appended
    } commands[] = {
        {"backup", {"backup"}},
        {"export", {"export"}},
        {"fire export", {"fire", "export"}},
        {"macro export-all", {"macro", "export-all"}},
        {"image defaults", {"image", "defaults"}},
    };
    const QByteArray old = "old content\n";
    for (const auto& command : commands) {
        QFile file(disk.path(QString::fromLatin1(command.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    ASSERT_TRUE(disk.fill());
    for (const auto& command : commands) {
        SCOPED_TRACE(command.name);
        const QString path = disk.path(QString::fromLatin1(command.name));
        const Run result = run(command.words + QStringList{path});
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(result.err.contains("No space left on device")) << result.err.toStdString();
        EXPECT_FALSE(result.out.contains("Saved")) << result.out.toStdString();
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), old);
    }
}

// The files the program keeps for itself: the macro library created on first use and pointer.ini.
TEST_F(CliFullDisk, OwnFilesThatCannotBeWrittenSayWhy)
{
    ASSERT_TRUE(QDir().mkpath(disk.path("library")));
    ASSERT_TRUE(QFile::link(disk.path("library"), dir.path("library")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk.path("config")));
    const QString pointerFile = PointerStore().path();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pointerFile).path()));
    ASSERT_TRUE(disk.fill());

    const QStringList commands[] = {{"macro", "list"}, {"pointer", "speed", "5"}};
    for (const QStringList& words : commands) {
        SCOPED_TRACE(words.join(' ').toStdString());
        const Run result = run(words, false);
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(result.err.contains("No space left on device")) << result.err.toStdString();
    }
    EXPECT_EQ(QDir(disk.path("library")).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_FALSE(QFile::exists(pointerFile));
}

} // namespace
} // namespace vkm::test
