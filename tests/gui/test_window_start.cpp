// What the start builds and keeps: the pages when they are first shown, only the shown page's picture, and the
// window's shape read back from the user's cache folder.
#include "window_fixture.h"

#include "base/resources.h"
#include "gui/picture_label.h"
#include "gui/window_mask.h"
#include "support/full_disk.h"
#include "support/temp_dir.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vkm::test {
namespace {

class WindowStart : public WindowTest {
protected:
    static constexpr quint32 MaskTag = 0x564b4d31; // what a kept shape file starts with
    static QRegion scannedShape()
    {
        const QPixmap background(findResource(QStringLiteral("L1_BackGround")));
        return QRegion(background.createMaskFromColor(QColor(128, 0, 0), Qt::MaskInColor));
    }
    static QString shapeFile() { return maskCachePath(loadResource(QStringLiteral("L1_BackGround"))); }
    static QByteArray regionFile(quint32 tag, const QRegion& region)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << tag << region;
        return bytes;
    }
    bool holdsPicture(int group)
    {
        return !control<PictureLabel>(QStringLiteral("Img_P%1").arg(group))->picture().isNull();
    }
};

TEST_F(WindowStart, PagesAreBuiltWhenFirstShownAndOnlyTheShownOneHoldsItsPicture)
{
    start(3);
    arrive();
    EXPECT_NE(control(QStringLiteral("gbPage1")), nullptr);
    for (int group = 2; group <= 7; ++group)
        EXPECT_EQ(control(QStringLiteral("gbPage%1").arg(group)), nullptr) << group;
    EXPECT_TRUE(holdsPicture(1));

    clickBar("Macro"); // a page kept built when left
    ASSERT_EQ(window->currentPage(), 4);
    EXPECT_TRUE(holdsPicture(4));
    EXPECT_FALSE(holdsPicture(1)) << "a hidden page lets go of its picture";
    clickBar("Main");
    ASSERT_EQ(window->currentPage(), 1);
    EXPECT_TRUE(holdsPicture(1));
    EXPECT_FALSE(holdsPicture(4));
    clickBar("Breath"); // a page let go of when left
    clickBar("Main");
    EXPECT_EQ(control(QStringLiteral("gbPage3")), nullptr);
}

TEST_F(WindowStart, TheShapeIsKeptForTheNextStartAndAnUnusableKeptShapeIsScannedAgain)
{
    const QRegion scanned = scannedShape();
    ASSERT_FALSE(scanned.isEmpty());
    const QRegion corner(0, 0, 10, 10); // a shape no scan gives: the window has it only when it was read back
    const struct {
        const char* name;
        QByteArray kept; // the cache file before the start; empty: whatever the case before left
        QRegion shape;   // the window's shape, which is also the file afterwards
    } cases[] = {
        {"nothing kept", {}, scanned},
        {"kept by the start before", {}, scanned},
        {"a kept shape is read, not scanned", regionFile(MaskTag, corner), corner},
        {"not a region", QByteArrayLiteral("not a region at all"), scanned},
        {"wrong tag", regionFile(0x12345678, corner), scanned},
        {"larger than the picture", regionFile(MaskTag, QRegion(0, 0, 5000, 5000)), scanned},
    };
    QFile::remove(shapeFile());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.kept.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(shapeFile()).absolutePath()));
            QFile file(shapeFile());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.kept);
        }
        start();
        EXPECT_EQ(window->mask(), c.shape);
        QFile file(shapeFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), regionFile(MaskTag, c.shape));
        window.reset();
    }
}

QStringList warnings;

void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        warnings << message;
}

// A shape that cannot be kept costs the next start a scan only: the old file stays, the warning says why, and
// a link in place of the file is replaced without touching what it names.
TEST_F(WindowStart, TheShapeIsNeverWrittenOverAFullDiskOrThroughALink)
{
    const TempDir dir;
    const QString folder = QFileInfo(shapeFile()).absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray old = "not a region";
    const QString other = dir.write("other.region", old);
    QFile::remove(shapeFile());
    ASSERT_TRUE(QFile::link(other, shapeFile()));
    start();
    window.reset();
    EXPECT_FALSE(QFileInfo(shapeFile()).isSymLink());
    EXPECT_EQ(dir.read("other.region"), old);

    FullDisk disk;
    if (!disk.available())
        GTEST_SKIP() << disk.unavailableReason();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QFile::link(disk.path(QString()), folder)); // the cache folder lies on the full disk
    QFile kept(shapeFile());
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly) && kept.write(old) == old.size());
    kept.close();
    ASSERT_TRUE(disk.fill());
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    start();
    qInstallMessageHandler(previous);
    EXPECT_EQ(window->mask(), scannedShape());
    EXPECT_EQ(dir.read("other.region"), old);
    QFile file(shapeFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_TRUE(warnings.join('|').contains("No space left on device")) << warnings.join('|').toStdString();
}

} // namespace
} // namespace vkm::test
