// The finish of the pages: every panel's title strip carries its title from the language table, inside the
// strip, clear of what the panel holds and wide enough for its text.
#include "window_fixture.h"

#include <QFontMetrics>

namespace vkm::test {
namespace {

class WindowFinish : public WindowTest {};

TEST_F(WindowFinish, PanelTitleStripsCarryTheirTitles)
{
    struct Case {
        int set;
        const char* pageButton;
        const char* title;
        const char* key;
        const char* below; // the first control of the panel, under its strip
        const char* picture;
    };
    const Case cases[] = {
        {1, "Macro", "lbl_PCMacroTitle", "Str963", "LB_PCMacroName", "Img_P4"},
        {1, "Macro", "lbl_MseMacroTitle", "Str964", "LB_MacroName", "Img_P4"},
        {1, "Macro", "lbl_MacroContentTitle", "Str965", "LB_macro", "Img_P4"},
        {2, "Macro", "lbl_PCMacroTitle", "Str963", "LB_PCMacroName", "Img_P4"},
        {2, "Macro", "lbl_MseMacroTitle", "Str964", "LB_MacroName", "Img_P4"},
        {3, "Macro", "lbl_MacroContentTitle", "Str965", "LB_macro", "Img_P4"},
        {3, "Breath", "lbl_LEDModeTitle", "Str966", "lbl_LED1", "Img_P3"},
        {3, "Breath", "lbl_LEDSpeedTitle", "Str967", "Img_Fall1", "Img_P3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.set << ", " << c.title);
        start(c.set);
        arrive();
        clickBar(c.pageButton);
        auto* title = control<QLabel>(QLatin1String(c.title));
        ASSERT_TRUE(title);
        EXPECT_TRUE(title->isVisible());
        EXPECT_FALSE(title->visibleRegion().isEmpty()) << "not covered";
        EXPECT_EQ(title->text(), text(c.set, c.key));
        EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(title->text()), title->width()) << "the text fits";
        const QRect strip = inWindow(QLatin1String(c.title));
        const QRect below = inWindow(QLatin1String(c.below));
        EXPECT_LT(strip.bottom(), below.top()) << "above the panel's content";
        EXPECT_TRUE(inWindow(QLatin1String(c.picture)).contains(strip)) << "inside the page picture";
        window.reset();
        mouse.unplug();
    }
}

} // namespace
} // namespace vkm::test
