#include "gui/picture_label.h"

#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QWidget>

namespace vkm {
namespace {

// The region each paint event asks of the widget it watches.
class PaintedRegion : public QObject {
public:
    QRegion painted;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return QObject::eventFilter(watched, event);
    }
};

QImage pictureOf(QImage::Format format, QSize size)
{
    QImage picture(size, format);
    if (format == QImage::Format_Indexed8) {
        picture.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 50)});
        picture.fill(1);
    } else {
        picture.fill(QColor(200, 100, 50, format == QImage::Format_ARGB32 ? 128 : 255));
    }
    return picture;
}

// A picture that hides what lies beneath it spares painting that; one that does not, or none, leaves it painted.
TEST(PictureLabel, AnOpaquePictureSparesPaintingWhatLiesBeneath)
{
    const struct {
        const char* name;
        QImage picture; // of the label on top
        bool beneathPainted;
    } cases[] = {
        {"one byte a pixel", pictureOf(QImage::Format_Indexed8, {60, 60}), false},
        {"two bytes a pixel", pictureOf(QImage::Format_RGB16, {60, 60}), false},
        {"see-through", pictureOf(QImage::Format_ARGB32, {60, 60}), true},
        {"no picture", QImage(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(100, 100);
        auto* beneath = new PictureLabel(&window);
        beneath->setPicture(pictureOf(QImage::Format_Indexed8, {100, 100}));
        auto* above = new PictureLabel(&window);
        above->resize(60, 60);
        above->setPicture(c.picture);
        above->move(20, 20);
        PaintedRegion region;
        beneath->installEventFilter(&region);
        (void)window.grab();
        ASSERT_FALSE(region.painted.isEmpty());
        EXPECT_EQ(region.painted.intersects(QRect(20, 20, 60, 60)), c.beneathPainted);
    }
}

} // namespace
} // namespace vkm
