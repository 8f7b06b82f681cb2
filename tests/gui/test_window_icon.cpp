#include "window_fixture.h"

#include <QSystemTrayIcon>
#include <gmock/gmock.h>

namespace vkm::test {
namespace {

using ::testing::IsSupersetOf;

class WindowIcon : public WindowTest {};

// The painted share of a picture: how many of its pixels are not see-through.
int opaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

TEST_F(WindowIcon, WindowAndTrayShowTheApplicationIcon)
{
    start();
    // The icon is decoded and handed to the window system, and to the tray, once the window's first frame is up.
    const QSystemTrayIcon* tray = trayIcon();
    ASSERT_NE(tray, nullptr) << "made after the first frame";
    ASSERT_TRUE(runUntil([this, tray] { return !window->windowIcon().isNull() && !tray->icon().isNull(); }));
    const QIcon icon = window->windowIcon();
    EXPECT_THAT(icon.availableSizes(), IsSupersetOf({QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(256, 256)}));
    const QImage picture = icon.pixmap(QSize(48, 48)).toImage();
    EXPECT_EQ(picture.size(), QSize(48, 48));
    EXPECT_GT(opaquePixels(picture), 48 * 48 * 3 / 4) << "the tile fills most of the icon";

    EXPECT_EQ(tray->icon().pixmap(QSize(32, 32)).toImage(), icon.pixmap(QSize(32, 32)).toImage());
}

} // namespace
} // namespace vkm::test
