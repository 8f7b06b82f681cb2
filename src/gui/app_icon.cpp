#include "gui/app_icon.h"

#include "gui/png_pictures.h"

#include <QDirIterator>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <utility>
#include <vector>

namespace vkm {

namespace {

// An icon of PNG files, one a size, each decoded when a size is asked for and not kept: the window system and
// the tray take their sizes once, and the largest alone would hold a quarter of a megabyte for nothing.
class PngFilesIconEngine : public QIconEngine {
public:
    using Sizes = std::vector<std::pair<QSize, QString>>; // size and file, smallest first

    explicit PngFilesIconEngine(Sizes sizes) : sizes_(std::move(sizes)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (sizes_.empty() || size.isEmpty())
            return {};
        // The smallest file at least as large as asked, else the largest, scaled down to the size asked for.
        const auto fits = std::find_if(sizes_.begin(), sizes_.end(), [&size](const auto& entry) {
            return entry.first.width() >= size.width() && entry.first.height() >= size.height();
        });
        const QString& file = fits == sizes_.end() ? sizes_.back().second : fits->second;
        QImage picture = readPngFile(file);
        if (!picture.isNull() && picture.size() != size)
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(picture));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const auto& entry : sizes_)
            sizes << entry.first;
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QSize largest = sizes_.empty() ? QSize() : sizes_.back().first;
        return largest.isEmpty() ? QSize() : largest.scaled(size, Qt::KeepAspectRatio).boundedTo(largest);
    }

    QIconEngine* clone() const override { return new PngFilesIconEngine(sizes_); }
    QString key() const override { return QStringLiteral("vkm-png-files"); }
    bool isNull() override { return sizes_.empty(); }

private:
    Sizes sizes_;
};

} // namespace

QIcon applicationIcon()
{
    PngFilesIconEngine::Sizes sizes;
    QDirIterator files(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        if (const QSize size = pngSize(file); size.isValid())
            sizes.emplace_back(size, file);
    }
    std::sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
        return a.first.width() * a.first.height() < b.first.width() * b.first.height();
    });
    return QIcon(new PngFilesIconEngine(std::move(sizes)));
}

} // namespace vkm
