// Every caption of the window fits its control in every language set, measured with the fonts the window
// uses: bar buttons, key labels, the key menu and the controls of every page.
#include "window_fixture.h"

#include "gui/bar_buttons.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QTextDocument>

namespace vkm::test {
namespace {

class WindowCaptions : public WindowTest {
protected:
    // The width the widest line of `text` needs in `font`.
    static int neededWidth(const QFont& font, const QString& text)
    {
        int widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line));
        return widest;
    }

    static bool placedInWindow(const QWidget* widget)
    {
        const int hiddenByPosition = 9000;
        return widget->x() < hiddenByPosition && widget->y() < hiddenByPosition;
    }

    // Controls whose caption is wider than the room they give it, each as "name 'caption' needed>room".
    QStringList overflows()
    {
        QStringList found;
        const auto check = [&found](const QWidget* widget, const QString& caption, int room) {
            const int needed = neededWidth(widget->font(), caption);
            if (needed > room)
                found << QStringLiteral("%1 '%2' %3>%4").arg(widget->objectName(), caption).arg(needed).arg(room);
        };
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText ||
                !placedInWindow(label))
                continue;
            check(label, label->text(), label->contentsRect().width() - 2 * label->margin());
        }
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (!button->text().isEmpty() && placedInWindow(button))
                check(button, button->text(),
                      button->width() - (button->sizeHint().width() - neededWidth(button->font(), button->text())));
        return found;
    }
};

TEST_F(WindowCaptions, EveryCaptionFitsItsControlInEverySet)
{
    for (int set = 1; set <= 3; ++set) {
        start(set);
        arrive();
        window->buildAllPages(); // pages are built when first shown: measure all of them
        const QStringList found = overflows();
        EXPECT_TRUE(found.isEmpty()) << "set " << set << ":\n" << found.join('\n').toStdString();
        window.reset();
    }
}

// A caption is plain text: QLabel would keep a text document for each of the window's hundreds of captions, since
// they take the focus, once given their text or shown. Tab still reaches them.
TEST_F(WindowCaptions, CaptionsKeepNoTextDocumentAndTakeTheFocus)
{
    start(2);
    arrive();
    window->buildAllPages();
    QCoreApplication::processEvents();
    const QList<CaptionLabel*> captions = window->findChildren<CaptionLabel*>();
    ASSERT_GT(captions.size(), 100);
    for (const CaptionLabel* caption : captions) {
        // QLabel gives the caption holding the keyboard focus one, for its keys.
        if (!caption->hasFocus())
            EXPECT_TRUE(caption->findChildren<QTextDocument*>().isEmpty()) << caption->objectName().toStdString();
        EXPECT_EQ(caption->focusPolicy(), Qt::TabFocus) << caption->objectName().toStdString();
    }
}

TEST_F(WindowCaptions, TheSelectedButtonsBarLeavesTheCaptionClear)
{
    const int firstFreeColumn = 9; // the bar of the SetS pictures covers columns 4 to 6; two more keep it clear
    for (int set = 1; set <= 3; ++set) {
        start(set);
        for (const BarButton& button : BarButtons) {
            if (!QLatin1String(button.startPicture).startsWith(QLatin1String("SetS")))
                continue;
            const auto* caption = control<QLabel>(QStringLiteral("Btn_%1_1").arg(QLatin1String(button.stem)));
            ASSERT_NE(caption, nullptr) << button.stem;
            const QRect room = caption->contentsRect();
            const int textLeft = room.left() + (room.width() - neededWidth(caption->font(), caption->text())) / 2;
            EXPECT_GE(textLeft, firstFreeColumn) << "set " << set << ": " << button.stem;
        }
        window.reset();
    }
}

TEST_F(WindowCaptions, BarCaptionsKeepClearOfTheirPlatesEdges)
{
    const int gap = 3; // free columns between the text and the plate's edge (or the selection bar)
    struct Case {
        int set;
        const char* stem;
    };
    const Case cases[] = {{2, "Main"},   {2, "Switch"}, {2, "Load"}, {3, "Main"},
                          {3, "Switch"}, {3, "Load"},   {1, "Main"}, {1, "Load"}};
    for (const Case& c : cases) {
        start(c.set);
        const auto* caption = control<QLabel>(QStringLiteral("Btn_%1_1").arg(QLatin1String(c.stem)));
        ASSERT_NE(caption, nullptr) << c.stem;
        const QRect room = caption->contentsRect();
        const int needed = neededWidth(caption->font(), caption->text());
        const int textLeft = room.left() + (room.width() - needed) / 2;
        EXPECT_GE(textLeft - room.left(), gap) << "set " << c.set << ": " << c.stem << " touches its left side";
        EXPECT_LE(textLeft + needed, caption->width() - gap)
            << "set " << c.set << ": " << c.stem << " '" << caption->text().toStdString() << "' touches its right edge";
        window.reset();
    }
}

} // namespace
} // namespace vkm::test
