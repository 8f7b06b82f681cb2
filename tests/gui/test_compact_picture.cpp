#include "gui/compact_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace vkm {
namespace {

// The largest difference of one channel between two pictures of the same size.
int largestChannelDifference(const QImage& a, const QImage& b)
{
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb l = left.pixel(x, y);
            const QRgb r = right.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(l) - qRed(r)), std::abs(qGreen(l) - qGreen(r)), std::abs(qBlue(l) - qBlue(r))});
        }
    }
    return largest;
}

QImage paintedPicture(const std::function<QRgb(int x, int y)>& colourAt)
{
    QImage picture(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, colourAt(x, y));
    return picture;
}

struct CompactCase {
    const char* name;
    std::function<QRgb(int x, int y)> colourAt;
    QImage::Format format;
    int largestDifference;
};

TEST(CompactPicture, KeepsOneByteAPixelWhenTheColoursAllow)
{
    const CompactCase cases[] = {
        // 256 colours exactly: every one kept.
        {"few colours", [](int x, int y) { return qRgb(x * 4, (y % 4) * 64, 128); }, QImage::Format_Indexed8, 0},
        // 256 common colours and rare ones a step or two beside them: the rare ones drawn as their neighbour.
        {"rare near colours",
         [](int x, int y) { return y == 0 && x < 8 ? qRgb(x * 4 + 2, 1, 129) : qRgb(x * 4, (y % 4) * 64, 128); },
         QImage::Format_Indexed8, 2},
    };
    for (const CompactCase& c : cases) {
        const QImage picture = paintedPicture(c.colourAt);
        const QImage compact = compactPicture(picture);
        EXPECT_EQ(compact.format(), c.format) << c.name;
        EXPECT_EQ(compact.size(), picture.size()) << c.name;
        EXPECT_EQ(largestChannelDifference(compact, picture), c.largestDifference) << c.name;
    }
}

// Many colours take two bytes a pixel: each pixel stays within one level of its colour (8 of 255 for red and
// blue, 4 for green), and a colour between two levels keeps its average over each 4 × 4 block, so a slow
// gradient shows no rings.
TEST(CompactPicture, ManyColoursTakeTwoBytesAPixelAndKeepTheirLocalAverage)
{
    const QImage spread = paintedPicture([](int x, int y) { return qRgb(x * 4 + 3, y * 8 + 5, (x + y) * 2 + 1); });
    const QImage compact = compactPicture(spread);
    EXPECT_EQ(compact.format(), QImage::Format_RGB16);
    EXPECT_LE(largestChannelDifference(compact, spread), 9);

    for (const int grey : {20, 37, 100, 203}) {
        // A flat grey on the left; the wide spread of colours on the right makes it two bytes a pixel.
        const QImage picture = paintedPicture([grey](int x, int y) {
            return x < 32 ? qRgb(grey, grey, grey) : qRgb(x * 4 + 3, y * 8 + 5, (x + y) * 2 + 1);
        });
        const QImage shown = compactPicture(picture).convertToFormat(QImage::Format_RGB32);
        for (int blockY = 0; blockY < 32; blockY += 4) {
            for (int blockX = 0; blockX < 32; blockX += 4) {
                double red = 0, green = 0;
                for (int y = blockY; y < blockY + 4; ++y) {
                    for (int x = blockX; x < blockX + 4; ++x) {
                        red += qRed(shown.pixel(x, y));
                        green += qGreen(shown.pixel(x, y));
                    }
                }
                EXPECT_NEAR(red / 16, grey, 1.5) << grey;
                EXPECT_NEAR(green / 16, grey, 1.5) << grey;
            }
        }
    }
}

TEST(CompactPicture, LeavesASeeThroughPictureAsItIs)
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(qRgba(10, 20, 30, 100));
    EXPECT_EQ(compactPicture(picture), picture);
    EXPECT_TRUE(compactPicture(QImage()).isNull());
}

} // namespace
} // namespace vkm
