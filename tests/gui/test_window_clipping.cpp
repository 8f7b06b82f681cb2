// Nothing of a page is cut off or covered: texts fit the widgets that show them, measured with their fonts,
// and the named parts of a page keep clear of each other and inside their boxes, in every language set.
#include "window_fixture.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>

namespace vkm::test {
namespace {

class WindowClipping : public WindowTest {};

TEST_F(WindowClipping, TheKeyMenuShowsItsNoMacrosLineWhole)
{
    for (int set = 1; set <= 3; ++set) {
        SCOPED_TRACE(testing::Message() << "set " << set);
        start(set);
        arrive(); // the default image holds no onboard macro
        click(QStringLiteral("Key4"));
        hover(QStringLiteral("Key_Macro"));
        auto* chooser = control<QListWidget>(QStringLiteral("LB_Name"));
        ASSERT_TRUE(chooser && chooser->isVisible());
        ASSERT_EQ(chooser->count(), 1);
        const QString line = chooser->item(0)->text();
        EXPECT_FALSE(line.isEmpty());
        EXPECT_FALSE(chooser->horizontalScrollBar()->isVisible()) << "no scrollbar covers the line";
        const int textIndent = 4;
        EXPECT_LE(chooser->fontMetrics().horizontalAdvance(line) + textIndent, chooser->viewport()->width())
            << line.toStdString();
        EXPECT_LE(chooser->visualItemRect(chooser->item(0)).bottom(), chooser->viewport()->height())
            << "the line's whole height is shown";
        window.reset();
        mouse.unplug();
    }
}

} // namespace
} // namespace vkm::test
