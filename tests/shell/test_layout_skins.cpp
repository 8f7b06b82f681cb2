// Every skin picture the window loads exists as a resource with its size; the see-through edge of the
// window and dialog pictures is exact maroon; every set is a painted skin of its own; the captions of each
// layout read clearly on the pictures under them, and the page pictures leave the page buttons free.
#include "base/resources.h"
#include "shell/layout_ini.h"

#include <QImage>
#include <QRect>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

namespace vkm {
namespace {

constexpr int SetCount = 3;
const char* const SetPictures[] = {"BackGround", "Back1", "Back2", "Back3", "Back4", "Back5"};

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
    // Every set has the sizes of set 1: the layouts place their controls by pixel on these pictures.
    for (int set = 1; set <= SetCount; ++set) {
        const QString prefix = QStringLiteral("L%1_").arg(set);
        add(prefix + "BackGround", {1030, 662});
        add(prefix + "Back1", {700, 500});
        add(prefix + "Back2", {800, 374});
        add(prefix + "Back3", {804, 378});
        add(prefix + "Back4", {802, 376});
        add(prefix + "Back5", {720, 650});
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
    for (const char* name : {"L1_BackGround", "L2_BackGround", "L3_BackGround", "Msg"}) {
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

TEST(SkinPictures, EverySetIsPaintedInItsOwnLook)
{
    for (const char* stem : SetPictures) {
        QList<QImage> sets;
        for (int set = 1; set <= SetCount; ++set) {
            const QString name = QStringLiteral("L%1_%2").arg(set).arg(QLatin1String(stem));
            const QImage image = loadPicture(name).convertToFormat(QImage::Format_RGB32);
            // A painted picture has shading and edges, not one flat colour or a handful of them.
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); y += 2)
                for (int x = 0; x < image.width(); x += 2)
                    colours.insert(image.pixel(x, y));
            EXPECT_GT(colours.size(), 8) << name.toStdString();
            for (const QImage& other : sets)
                EXPECT_NE(image, other) << name.toStdString() << " repeats another set";
            sets.append(image);
        }
    }
}

// Relative luminance of an sRGB colour (0 black .. 1 white).
double luminance(double red, double green, double blue)
{
    const auto linear = [](double part) {
        part /= 255.0;
        return part <= 0.03928 ? part / 12.92 : std::pow((part + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

// Contrast ratio (1..21) of a caption colour over the mean colour of `area` of a picture; 0 when the area
// lies outside the picture.
double contrastOver(const QImage& picture, QRect area, RgbColor caption)
{
    double red = 0, green = 0, blue = 0;
    const QRect inside = area.intersected(picture.rect());
    if (inside.isEmpty())
        return 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = picture.pixel(x, y);
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
        }
    }
    const double count = double(inside.width()) * inside.height();
    const double back = luminance(red / count, green / count, blue / count);
    const double text = luminance(caption.red, caption.green, caption.blue);
    return (std::max(back, text) + 0.05) / (std::min(back, text) + 0.05);
}

// Where a caption sits on its button picture: the middle, clear of the rim and the bar at the left.
QRect captionArea(QSize button)
{
    return QRect(12, 6, button.width() - 18, button.height() - 12);
}

// Every caption colour of every layout reads on the pictures it is drawn over, in every state (normal,
// under the pointer, pressed or current), at a contrast of at least 4.5:1.
TEST(SkinPictures, CaptionsOfEveryLayoutReadOnTheirPictures)
{
    constexpr double Readable = 4.5;
    const struct {
        const char* colour;
        QStringList pictures;
    } buttons[] = {
        {"Color_A", {"BtnS_01", "BtnS_02", "BtnS_03"}},
        {"Color_B", {"SetS_01", "SetS_02", "SetS_03"}},
        {"Color_C", {"KeyS_01", "KeyS_02"}},
        {"Color_I", {"KeyS_01", "KeyS_02"}},
    };
    for (int set = 1; set <= SetCount; ++set) {
        const LayoutSection layout = LayoutSection::load(set);
        for (const auto& button : buttons) {
            const RgbColor caption = layout.color(QLatin1String(button.colour));
            for (const QString& name : button.pictures) {
                const QImage picture = loadPicture(name);
                EXPECT_GE(contrastOver(picture, captionArea(picture.size()), caption), Readable)
                    << button.colour << " of set " << set << " on " << name.toStdString();
            }
        }
        // The update page's path caption and the loaded file's path lie on the set's background.
        const QImage background = loadPicture(QStringLiteral("L%1_BackGround").arg(set));
        for (const char* label : {"lbl_BINPath", "lbl_LoadBin"}) {
            const QRect area(layout.position(QLatin1String(label)), QSize(400, 18));
            EXPECT_GE(contrastOver(background, area, layout.color(QStringLiteral("Color_I"))), Readable)
                << label << " of set " << set;
        }
    }
}

// The pictures of the five pages with the button bar stand clear of every button the layout shows there.
TEST(SkinPictures, PagePicturesLeaveTheButtonsOfTheBarFree)
{
    const QStringList barButtons = {"Btn_A2", "Btn_A3", "Btn_A4", "Btn_A5",  "Btn_A6",  "Btn_A7",
                                    "Btn_B1", "Btn_B2", "Btn_B3", "Btn_B4",  "Btn_B5",  "Btn_B6",
                                    "Btn_B7", "Btn_B8", "Btn_B9", "Btn_B10", "Btn_B11", "Btn_B12"};
    const QSize buttonSize = loadPicture(QStringLiteral("SetS_01")).size(); // the largest of the bar
    for (int set = 1; set <= SetCount; ++set) {
        const LayoutSection layout = LayoutSection::load(set);
        for (int page = 1; page <= 5; ++page) {
            const QString name = page == 5 ? QStringLiteral("Update") : QStringLiteral("L%1_Back%2").arg(set).arg(page);
            const QRect picture(layout.position(QStringLiteral("P%1").arg(page)), loadPicture(name).size());
            for (const QString& button : barButtons) {
                const bool covered =
                    layout.enabled(button) && picture.intersects(QRect(layout.position(button), buttonSize));
                EXPECT_FALSE(covered) << name.toStdString() << " of set " << set << " covers " << button.toStdString();
            }
        }
    }
}

} // namespace
} // namespace vkm
