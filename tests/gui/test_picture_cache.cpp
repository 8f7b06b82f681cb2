/*
 * Checks the disk cache behind compactPictureOfFile. The first call on a skin picture compacts it
 * and writes an entry at compactPictureCachePath of the file's bytes. Later calls read that entry
 * back as it was made, without rewriting it. A damaged entry is replaced by a newly made one, and
 * a picture that cannot be compacted or read leaves no entry. The fixture's constructor removes
 * the cache folder before every test, so each test starts on the first-call path, and
 * QStandardPaths test mode keeps that folder apart from the user's own.
 */
#include "gui/picture_cache.h"

#include "base/resources.h"
#include "gui/compact_picture.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <functional>
#include <gtest/gtest.h>

namespace vkm {
namespace {

class PictureCache : public ::testing::Test {
protected:
    // Switched on once, before any fixture is built, so every cache path computed by the
    // constructor and the tests lies under Qt's test locations.
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
    // The folder holding the entry computed for empty contents is removed with everything in it,
    // so entries left there by an earlier test are gone.
    PictureCache() { QDir(QFileInfo(compactPictureCachePath({})).absolutePath()).removeRecursively(); }

    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        // A missing or unreadable file gives empty bytes instead of failing, so a cache path can
        // still be computed from its result.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void replaceFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // A failed ASSERT here returns only from this helper; the calling test goes on to its next
        // step.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // The page background of the first set, and the window's background, which compact to different formats.
    static QString picture(const char* name) { return findResource(QLatin1String(name)); }
    // Members are initialised in declaration order, and fresh and entry both depend on
    // picturePath. fresh comes straight from compactPicture, bypassing the cache, so it is the
    // reference every read is compared with.
    const QString picturePath = picture("L1_Back1");
    const QImage fresh = compactPicture(QImage(picturePath));
    const QString entry = compactPictureCachePath(fileBytes(picturePath));
};

TEST_F(PictureCache, ThePictureIsKeptAndReadBackAsItWasMade)
{
    // Collects the format each picture compacts to, so the end of the test can confirm that both
    // compact formats went through the cache.
    QList<QImage::Format> formats;
    for (const char* name : {"L1_Back1", "L1_BackGround"}) {
        SCOPED_TRACE(name);
        const QImage made = compactPicture(QImage(picture(name)));
        const QString kept = compactPictureCachePath(fileBytes(picture(name)));
        // The constructor emptied the cache, so the first call below has to make the entry.
        ASSERT_FALSE(QFile::exists(kept));

        EXPECT_EQ(compactPictureOfFile(picture(name)), made);
        ASSERT_TRUE(QFile::exists(kept)) << "kept for the next start";
        // Taken after the first call, so the check below can show that reading the entry back does
        // not write it again.
        const QByteArray keptBytes = fileBytes(kept);
        const QImage readBack = compactPictureOfFile(picture(name));
        EXPECT_EQ(readBack, made);
        EXPECT_EQ(readBack.format(), made.format());
        EXPECT_EQ(readBack.colorTable(), made.colorTable());
        EXPECT_EQ(fileBytes(kept), keptBytes);
        formats << made.format();
    }
    // What a start shows is the entry kept under the file's hash, not the picture made again.
    const QString kept = compactPictureCachePath(fileBytes(picture("L1_Back1")));
    // The entry for L1_Back1 is swapped for L1_BackGround's entry. Reading L1_Back1 then yields
    // L1_BackGround's picture, which shows that the kept entry is what gets returned.
    ASSERT_TRUE(QFile::remove(kept));
    ASSERT_TRUE(QFile::copy(compactPictureCachePath(fileBytes(picture("L1_BackGround"))), kept));
    EXPECT_EQ(compactPictureOfFile(picture("L1_Back1")), compactPictureOfFile(picture("L1_BackGround")));
    EXPECT_TRUE(formats.contains(QImage::Format_Indexed8) && formats.contains(QImage::Format_RGB16))
        << "both compact formats are kept and read back";
}

TEST_F(PictureCache, ADamagedEntryIsMadeAgainAndNeverShown)
{
    // This first call writes the entry. Its bytes become `good`, the whole entry every damaged
    // case must be restored to.
    ASSERT_EQ(compactPictureOfFile(picturePath), fresh);
    const QByteArray good = fileBytes(entry);
    // Builds a hand-made entry through a stream fixed at Qt_6_0, so the field encoding does not
    // depend on the Qt version running the test. The lambdas below write the fields in this order:
    // tag, format as quint32, width and height as qint32, colour table, pixel bytes.
    const auto entryWith = [](const std::function<void(QDataStream&)>& write) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        write(out);
        return bytes;
    };
    // Each hand-built entry starts with this tag, so each one is wrong only in the way its name
    // gives.
    const quint32 tag = 0x564b4d50;
    const struct {
        const char* what;
        QByteArray bytes;
    } damages[] = {
        {"empty", QByteArray()},
        {"cut short", good.left(good.size() / 2)},
        {"another tag", QByteArray("XXXX") + good.mid(4)},
        {"trailing bytes", good + QByteArray(3, '\0')},
        {"pixels naming colours the table lacks", entryWith([&](QDataStream& out) {
             // A 2×1 indexed picture with a one-colour table. Its second pixel byte is 7, an index
             // past the only entry, 0.
             out << tag << quint32(QImage::Format_Indexed8) << qint32(2) << qint32(1) << QList<QRgb>{qRgb(1, 2, 3)}
                 << QByteArray("\x00\x07", 2);
         })},
        {"fewer pixels than its size", entryWith([&](QDataStream& out) {
             // A 4×4 RGB16 picture needs at least 32 pixel bytes at two bytes a pixel, but only 8
             // are given.
             out << tag << quint32(QImage::Format_RGB16) << qint32(4) << qint32(4) << QList<QRgb>{} << QByteArray(8, 0);
         })},
        {"an unheard-of size", entryWith([&](QDataStream& out) {
             // 1 << 20 is 1048576 pixels on each side, with no pixel bytes at all.
             out << tag << quint32(QImage::Format_RGB16) << qint32(1 << 20) << qint32(1 << 20) << QList<QRgb>{}
                 << QByteArray();
         })},
        {"a format that is not compact", entryWith([&](QDataStream& out) {
             // Four bytes are exactly one ARGB32 pixel, so only the format makes this entry wrong.
             out << tag << quint32(QImage::Format_ARGB32) << qint32(1) << qint32(1) << QList<QRgb>{}
                 << QByteArray(4, 0);
         })},
    };
    // Each damage is written over the entry. The read must still give the fresh picture and leave
    // the entry byte-for-byte equal to `good`.
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        replaceFile(entry, damage.bytes);
        EXPECT_EQ(compactPictureOfFile(picturePath), fresh);
        EXPECT_EQ(fileBytes(entry), good) << "the entry is made again whole";
    }
}

TEST_F(PictureCache, APictureThatCannotBeCompactedOrReadIsNotKept)
{
    // Kept in the temporary folder so no skin resource is touched. The file is removed after the
    // check.
    const QString seeThrough = QDir::temp().filePath(QStringLiteral("vkm-see-through.png"));
    // Every pixel has alpha 100. The call still returns what compactPicture makes of it, but no
    // cache entry may appear for the file.
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(qRgba(10, 20, 30, 100));
    ASSERT_TRUE(picture.save(seeThrough));
    EXPECT_EQ(compactPictureOfFile(seeThrough), compactPicture(picture));
    EXPECT_FALSE(QFile::exists(compactPictureCachePath(fileBytes(seeThrough))));
    QFile::remove(seeThrough);

    // A file that cannot be opened yields a null picture.
    EXPECT_TRUE(compactPictureOfFile(QStringLiteral("/nonexistent/picture.png")).isNull());
}

} // namespace
} // namespace vkm
