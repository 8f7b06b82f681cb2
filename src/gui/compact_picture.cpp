#include "gui/compact_picture.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace vkm {

namespace {
constexpr int PaletteSize = 256;
constexpr int NearStep = 4; // the most a channel of a rare colour may move to its nearest common colour

// How many pixels of each colour; skin pictures are runs of one colour, so a run is counted at once.
QHash<QRgb, qsizetype> colourCounts(const QImage& picture)
{
    QHash<QRgb, qsizetype> counts;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width();) {
            const QRgb colour = line[x];
            int end = x + 1;
            while (end < picture.width() && line[end] == colour)
                ++end;
            counts[colour] += end - x;
            x = end;
        }
    }
    return counts;
}

int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

bool nearOneOf(QRgb colour, const QList<QRgb>& palette)
{
    return std::any_of(palette.begin(), palette.end(),
                       [colour](QRgb common) { return channelDistance(colour, common) <= NearStep; });
}

// The picture's colours when they fit one byte a pixel, commonest first; empty when they do not.
QList<QRgb> paletteOf(const QImage& picture)
{
    const QHash<QRgb, qsizetype> counts = colourCounts(picture);
    std::vector<std::pair<qsizetype, QRgb>> byCount;
    byCount.reserve(counts.size());
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        byCount.emplace_back(it.value(), it.key());
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<QRgb> palette;
    for (std::size_t k = 0; k < byCount.size() && k < PaletteSize; ++k)
        palette.append(byCount[k].second);
    for (std::size_t k = PaletteSize; k < byCount.size(); ++k) {
        if (!nearOneOf(byCount[k].second, palette))
            return {};
    }
    return palette;
}

// Each channel cut to one of the 32 (green 64) levels two bytes a pixel hold, after a push of up to just under
// one level from a 4 × 4 ordered pattern: slow gradients (the glows of the pictures) come out as a fine even
// grain that keeps their local average, instead of rings where one level gives way to the next.
QImage twoBytesAPixel(const QImage& opaque)
{
    static constexpr int Pattern[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    QImage compact(opaque.size(), QImage::Format_RGB16);
    for (int y = 0; y < opaque.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        auto* out = reinterpret_cast<quint16*>(compact.scanLine(y));
        for (int x = 0; x < opaque.width(); ++x) {
            const int push = 2 * Pattern[y % 4][x % 4] + 1; // in 32nds of a level
            const auto level = [push](int value, int top) { return (value * top * 32 + push * 255) / (255 * 32); };
            out[x] = quint16(level(qRed(in[x]), 31) << 11 | level(qGreen(in[x]), 63) << 5 | level(qBlue(in[x]), 31));
        }
    }
    return compact;
}
} // namespace

QImage compactPicture(const QImage& picture)
{
    if (picture.isNull() || picture.hasAlphaChannel())
        return picture;
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    const QList<QRgb> palette = paletteOf(opaque);
    if (palette.isEmpty())
        return twoBytesAPixel(opaque);
    return opaque.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
}

} // namespace vkm
