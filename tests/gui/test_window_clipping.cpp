// Nothing of a page is cut off or covered: texts fit the widgets that show them, measured with their fonts,
// and the named parts of a page keep clear of each other and inside their boxes, in every language set.
#include "window_fixture.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>

namespace vkm::test {
namespace {

// Adds to the window fixture a way to find where a label's visible text begins, in window
// coordinates.
class WindowClipping : public WindowTest {
protected:
    // The column, in window coordinates, where a left-aligned label's first visible character starts.
    QPoint textStart(const QString& name)
    {
        auto* label = control<QLabel>(name);
        // A missing control gives the point (0, 0); the caller's own checks then fail.
        if (!label)
            return {};
        const QString text = label->text();
        // Leading blanks are measured in the label's font. A negative indent counts as 0. For
        // example, two spaces 3 pixels wide each, with the contents starting at column 2, put the
        // first character at column 8 of the label.
        qsizetype blanks = 0;
        while (blanks < text.size() && text.at(blanks).isSpace())
            ++blanks;
        const int left = label->contentsRect().left() + std::max(label->indent(), 0) +
                         QFontMetrics(label->font()).horizontalAdvance(text.left(blanks));
        return label->mapTo(window.get(), QPoint(left, 0));
    }
};

TEST_F(WindowClipping, TheKeyMenuShowsItsNoMacrosLineWhole)
{
    for (int set = 1; set <= 3; ++set) {
        SCOPED_TRACE(testing::Message() << "set " << set);
        start(set);
        arrive(); // the default image holds no onboard macro
        // Clicking Key4 opens the key menu, and hovering Key_Macro shows the macro chooser. With
        // no onboard macro in the default image, the chooser holds only its one line.
        click(QStringLiteral("Key4"));
        hover(QStringLiteral("Key_Macro"));
        auto* chooser = control<QListWidget>(QStringLiteral("LB_Name"));
        ASSERT_TRUE(chooser && chooser->isVisible());
        ASSERT_EQ(chooser->count(), 1);
        const QString line = chooser->item(0)->text();
        EXPECT_FALSE(line.isEmpty());
        EXPECT_FALSE(chooser->horizontalScrollBar()->isVisible()) << "no scrollbar covers the line";
        // Room allowed for the padding in front of an item's text.
        const int textIndent = 4;
        EXPECT_LE(chooser->fontMetrics().horizontalAdvance(line) + textIndent, chooser->viewport()->width())
            << line.toStdString();
        EXPECT_LE(chooser->visualItemRect(chooser->item(0)).bottom(), chooser->viewport()->height())
            << "the line's whole height is shown";
        // The window is reset and the mouse unplugged after each set, so the next start arrives at
        // the mouse anew in the next language.
        window.reset();
        mouse.unplug();
    }
}

TEST_F(WindowClipping, CheckAndRadioCaptionsStartClearOfTheirPictures)
{
    // Columns that must stay free between a check or radio picture and the first character of its
    // caption.
    const int gap = 3;
    struct Case {
        const char* page; // the bar button showing it
        const char* caption;
        const char* picture;
    };
    const Case cases[] = {{"Adv", "lbl_IsControl", "Img_IsControl"},
                          {"Adv", "lbl_IsScreen", "Img_IsScreen"},
                          {"Adv", "lbl_Rep1", "Img_Rep1"},
                          {"Adv", "lbl_Rep4", "Img_Rep4"},
                          {"Adv", "lbl_Fire1Continue", "Img_Fire1Continue"},
                          {"Macro", "IB_RecDelay", "Img_RecDelay"},
                          {"Macro", "IB_DelayTime", "Img_DelayTime"}};
    for (int set = 1; set <= 3; ++set) {
        start(set);
        arrive();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "set " << set << ", " << c.caption);
            // Each caption is checked on the page that shows it. The Macro page must be chosen
            // before its captions are visible.
            clickBar(c.page);
            auto* caption = control<QLabel>(QLatin1String(c.caption));
            ASSERT_TRUE(caption && caption->isVisible());
            const QRect picture = inWindow(QLatin1String(c.picture));
            const int start = textStart(QLatin1String(c.caption)).x();
            // picture.right() is the picture's last column, so right() + 1 is the first column
            // past it. The text must start at least `gap` columns beyond that.
            EXPECT_GE(start, picture.right() + 1 + gap);
            // The text's offset inside the caption, plus the width of its trimmed text, must fit
            // within the caption's own width.
            EXPECT_LE(start - caption->mapTo(window.get(), QPoint(0, 0)).x() +
                          QFontMetrics(caption->font()).horizontalAdvance(caption->text().trimmed()),
                      caption->width())
                << "the text fits its caption";
        }
        window.reset();
        mouse.unplug();
    }
}

TEST_F(WindowClipping, TheDesktopPointerHintLiesWholeInsideThePagePicture)
{
    const char* neighbours[] = {"lbl_IsScreen", "Img_IsScreen", "lbl_RepTitle", "lbl_Rep1",
                                "lbl_Rep2",     "lbl_Rep3",     "lbl_Rep4",     "lbl_PointerTitle"};
    for (int set = 1; set <= 3; ++set) {
        SCOPED_TRACE(testing::Message() << "set " << set);
        start(set);
        arrive();
        clickBar("Adv");
        click(QStringLiteral("lbl_IsScreen")); // no desktop of the test takes it: the hint says so
        auto* hint = control<QLabel>(QStringLiteral("lbl_PointerHint"));
        ASSERT_TRUE(hint && hint->isVisible());
        ASSERT_FALSE(hint->text().isEmpty());
        const QRect area = inWindow(QStringLiteral("lbl_PointerHint"));
        // The hint's rectangle must lie inside the page picture Img_P2 and touch none of the named
        // controls around it.
        EXPECT_TRUE(inWindow(QStringLiteral("Img_P2")).contains(area)) << "inside the page picture";
        for (const char* name : neighbours)
            EXPECT_FALSE(area.intersects(inWindow(QLatin1String(name)))) << "clear of " << name;
        const QFontMetrics metrics(hint->font());
        // Wrapped text is checked against the height its lines need at the label's width.
        // Unwrapped text is checked against the label's width.
        if (hint->wordWrap()) {
            EXPECT_LE(hint->heightForWidth(hint->width()), hint->height()) << "every line shown";
        } else {
            EXPECT_LE(metrics.horizontalAdvance(hint->text()), hint->width()) << "the line shown whole";
        }
        // A second click puts screen scrolling back as it was before the next set starts.
        click(QStringLiteral("lbl_IsScreen")); // the wheel setting as it was
        window.reset();
        mouse.unplug();
    }
}

} // namespace
} // namespace vkm::test
