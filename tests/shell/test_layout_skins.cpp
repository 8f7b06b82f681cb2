// Every skin picture the window loads exists as a resource with its size; the see-through edge of the
// window and dialog pictures is exact maroon.
#include "base/resources.h"

#include <QImage>
#include <gtest/gtest.h>

namespace vkm {
namespace {

struct Picture {
    QString name;
    QSize size;
};

QList<Picture> namedPictures()
{
    QList<Picture> pictures;
    const auto add = [&](const QString& name, QSize size) { pictures.append({name, size}); };
    const auto addNumbered = [&](const char* stem, int first, int last, QSize size) {
        for (int i = first; i <= last; ++i)
            add(QStringLiteral("%1_%2").arg(QLatin1String(stem)).arg(i, 2, 10, QLatin1Char('0')), size);
    };
    for (int set = 1; set <= 3; ++set) {
        const bool placeholder = set == 3;
        const auto sized = [&](int w, int h) { return placeholder ? QSize(23, 4) : QSize(w, h); };
        const QString prefix = QStringLiteral("L%1_").arg(set);
        add(prefix + "BackGround", sized(1030, 662));
        add(prefix + "Back1", sized(700, 500));
        add(prefix + "Back2", sized(800, 374));
        add(prefix + "Back3", sized(804, 378));
        add(prefix + "Back4", sized(802, 376));
        add(prefix + "Back5", sized(720, 650));
    }
    add("Update", {540, 102});
    addNumbered("BtnS", 1, 3, {110, 27});
    addNumbered("ExitS", 1, 3, {18, 18});
    addNumbered("MiniS", 1, 2, {18, 18});
    addNumbered("SetS", 1, 3, {100, 30});
    addNumbered("KeyS", 1, 2, {170, 27});
    addNumbered("WebS", 1, 3, {200, 66});
    addNumbered("MacroS", 1, 3, {110, 27});
    addNumbered("MacroBtnS", 1, 3, {44, 27});
    for (int gun = 1; gun <= 7; ++gun)
        addNumbered(QStringLiteral("Gun%1").arg(gun).toLatin1().constData(), 1, 2, {120, 56});
    for (const char* state : {"D", "E"}) {
        add(QStringLiteral("CbS_") + state, {16, 16});
        add(QStringLiteral("RdS_") + state, {15, 15});
        add(QStringLiteral("Bar1_") + state, {26, 18});
        add(QStringLiteral("Bar2_") + state, {20, 18});
    }
    add("Col_F", {32, 40});
    for (int stage = 1; stage <= 5; ++stage)
        add(QStringLiteral("GunMode%1").arg(stage), {130, 26});
    for (const char* base : {"InsertDelayBase", "InsertKeyBase", "InsertXYBase"})
        add(QString::fromLatin1(base), {207, 162});
    add("Msg", {1000, 660});
    addNumbered("Loading", 1, 8, {200, 192});
    return pictures;
}

QImage loadPicture(const QString& name)
{
    const QString path = findResource(name);
    EXPECT_FALSE(path.isEmpty()) << "no resource " << name.toStdString();
    return QImage(path);
}

TEST(SkinPictures, EveryNamedPictureExistsWithItsSize)
{
    for (const Picture& picture : namedPictures()) {
        const QImage image = loadPicture(picture.name);
        EXPECT_EQ(image.size(), picture.size) << picture.name.toStdString();
    }
}

// The mask of the window is made of the exact maroon pixels: a blend of maroon into the edge would leave
// a reddish seam around the window.
TEST(SkinPictures, SeeThroughAreasAreExactMaroonWithoutFringe)
{
    const QRgb maroon = qRgb(128, 0, 0);
    for (const char* name : {"L1_BackGround", "L2_BackGround", "Msg"}) {
        const QImage image = loadPicture(name).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_EQ(image.pixel(0, 0), maroon) << name;
        EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), maroon) << name;
        int reddishEdgePixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                ASSERT_EQ(qAlpha(p), 255) << name << " at " << x << "," << y;
                if (p == maroon)
                    continue;
                const bool nextToMaroon = (x > 0 && image.pixel(x - 1, y) == maroon) ||
                                          (x + 1 < image.width() && image.pixel(x + 1, y) == maroon) ||
                                          (y > 0 && image.pixel(x, y - 1) == maroon) ||
                                          (y + 1 < image.height() && image.pixel(x, y + 1) == maroon);
                if (nextToMaroon && qRed(p) - std::max(qGreen(p), qBlue(p)) >= 40)
                    ++reddishEdgePixels;
            }
        }
        EXPECT_EQ(reddishEdgePixels, 0) << name;
    }
}

TEST(SkinPictures, SetsOneAndTwoLookDifferent)
{
    for (const char* picture : {"BackGround", "Back1", "Back2"})
        EXPECT_NE(loadPicture(QStringLiteral("L1_") + picture), loadPicture(QStringLiteral("L2_") + picture))
            << picture;
}

} // namespace
} // namespace vkm
