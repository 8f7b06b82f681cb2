// Set 2 lays the shared orange buttons on its warm red on purpose; sets 1 and 3 each have their own accent.
// Each set's skin is of one colour: the selected page button, the chosen language and the key-label strips
// are drawn in the accent of the set's own page pictures, also after the set is changed in the window.
#include "window_fixture.h"

#include "base/resources.h"

#include <QImage>
#include <array>

namespace vkm::test {
namespace {

// The hue (0..359) most of the clearly coloured pixels of `picture` have, in steps of 10 degrees; -1 when
// none is coloured.
int dominantHue(const QImage& picture)
{
    std::array<int, 36> counts{};
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const QColor colour = pixels.pixelColor(x, y);
            if (colour.hsvSaturation() > 100 && colour.value() > 80)
                ++counts[static_cast<std::size_t>(colour.hsvHue() / 10)];
        }
    const auto most = std::max_element(counts.begin(), counts.end());
    return *most == 0 ? -1 : static_cast<int>(most - counts.begin()) * 10 + 5;
}

int hueDistance(int a, int b)
{
    const int way = std::abs(a - b) % 360;
    return std::min(way, 360 - way);
}

// The accent of set `set`: the colour of the glow and leader lines of its key page picture.
int accentHueOfSet(int set)
{
    return dominantHue(QImage(findResource(QStringLiteral("L%1_Back1").arg(set))));
}

class WindowSkinSets : public WindowTest {
protected:
    // The selected and accented pictures of the shown page, each with its hue as drawn.
    void expectAccentOfSet(int set)
    {
        const int accent = accentHueOfSet(set);
        ASSERT_GE(accent, 0) << "set " << set << " has a coloured page picture";
        const int page = window->currentPage();
        const QString shown[] = {QStringLiteral("Img_Main_%1").arg(page),
                                 QStringLiteral("Img_Lang%1_%2").arg(set).arg(page), QStringLiteral("Img_Key1")};
        for (const QString& name : shown) {
            QWidget* picture = control(name);
            ASSERT_TRUE(picture) << name.toStdString();
            const int hue = dominantHue(picture->grab().toImage());
            EXPECT_LE(hueDistance(hue, accent), 15) << "set " << set << ": " << name.toStdString()
                                                    << " is drawn in hue " << hue << ", the set's accent is " << accent;
        }
    }
};

TEST_F(WindowSkinSets, SelectedButtonsAndKeyStripsTakeTheAccentOfTheSet)
{
    struct Case {
        int startSet;
        bool byBar; // else by the window's own menu
        int otherSet;
    };
    const Case cases[] = {{3, true, 1}, {1, false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from set " << c.startSet << " to set " << c.otherSet);
        start(c.startSet);
        arrive();
        ASSERT_TRUE(runUntil([this] { return !overlaysShown(); })) << "the mouse was read";
        expectAccentOfSet(c.startSet);
        if (c.byBar) {
            clickBar(QStringLiteral("Lang%1").arg(c.otherSet).toLatin1().constData());
        } else {
            rightClick(QStringLiteral("Img_Base_1"));
            chooseFromWindowMenu(QStringLiteral("Menu_Lang%1").arg(c.otherSet));
        }
        ASSERT_EQ(window->session().state().setNumber, c.otherSet) << "the set was changed";
        expectAccentOfSet(c.otherSet);
    }
}

TEST_F(WindowSkinSets, TheAccentsOfSetsOneAndThreeDiffer)
{
    // The check above would pass for any picture if both sets shared one colour.
    EXPECT_GT(hueDistance(accentHueOfSet(1), accentHueOfSet(3)), 60);
}

} // namespace
} // namespace vkm::test
