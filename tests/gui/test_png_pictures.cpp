/*
 * Checks that readPngFile and readPngBytes decode a skin picture with Qt loading no image-format
 * plugin, and that both give the same picture. Empty input, a missing file or JPEG bytes give a
 * null picture. A PNG cut in half gives either a null picture or one of the file's full 1030×662
 * size.
 */
#include "gui/png_pictures.h"

#include "base/resources.h"

#include <QFile>
#include <gtest/gtest.h>

namespace vkm {
namespace {

bool imagePluginLoaded()
{
    // /proc/self/maps lists every file mapped into the process, so a path containing
    // /imageformats/ means a plugin from that folder is loaded. If the file cannot be opened, this
    // reports no plugin.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PngPictures, ReadsTheSkinsPicturesWithoutLoadingAnImagePlugin)
{
    // An earlier test in the same process may already have loaded a plugin. Then the final check
    // could not pass whatever the readers do, so the test is skipped.
    if (imagePluginLoaded())
        GTEST_SKIP() << "an image plugin was loaded before this test";
    const QString path = findResource(QStringLiteral("Bar1_D"));
    const QImage fromFile = readPngFile(path);
    const QImage fromBytes = readPngBytes(fileBytes(path));
    EXPECT_EQ(fromFile.size(), QSize(26, 18));
    EXPECT_EQ(fromBytes, fromFile);
    EXPECT_FALSE(imagePluginLoaded());
}

TEST(PngPictures, WhatIsNoPngGivesANullPicture)
{
    EXPECT_TRUE(readPngFile(QString()).isNull());
    EXPECT_TRUE(readPngFile(QStringLiteral("/no/such/picture.png")).isNull());
    EXPECT_TRUE(readPngBytes(QByteArray()).isNull());
    EXPECT_TRUE(readPngBytes(QByteArray("\xff\xd8\xff\xe0 a JPEG header, not a PNG")).isNull());
    QByteArray cutShort = fileBytes(findResource(QStringLiteral("L1_BackGround")));
    cutShort.truncate(cutShort.size() / 2);
    const QImage half = readPngBytes(cutShort);
    // Reading stops at the cut, so the accepted result is either nothing or a picture of the whole
    // file's size, whose lower part is incomplete.
    EXPECT_TRUE(half.isNull() || half.size() == QSize(1030, 662))
        << "a damaged PNG is refused or read as far as it goes";
}

} // namespace
} // namespace vkm
