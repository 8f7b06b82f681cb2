// The engineering page and the ordinary pages show the same bytes: a change made on one face shows on the
// other, hidden or shown, without anything refreshing the other face when it is chosen.
#include "engineering_fixture.h"

#include "gui/colour_swatch.h"
#include "gui/skin.h"

namespace vkm::test {
namespace {

class WindowFaces : public WindowEngineering {
protected:
    int comboIndex(const char* name) { return control<QComboBox>(QLatin1String(name))->currentIndex(); }
    // The level whose check picture is lit on the advanced page.
    int checkedDpiLevel()
    {
        const QImage lit = skinPicture(QStringLiteral("CbS_E")).toImage();
        for (int n = 1; n <= 8; ++n)
            if (control<QLabel>(QStringLiteral("Img_DPI%1").arg(n))->pixmap().toImage() == lit)
                return n;
        return 0;
    }
    QColor swatch(int colour) { return control<ColourSwatch>(QStringLiteral("cs_Col%1").arg(colour))->colour(); }
    void chooseItem(const char* name, int item)
    {
        auto* box = control<QComboBox>(QLatin1String(name));
        const Qt::Key key = item > box->currentIndex() ? Qt::Key_Down : Qt::Key_Up;
        while (box->currentIndex() != item) {
            const int before = box->currentIndex();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(box, &press);
            if (box->currentIndex() == before) {
                ADD_FAILURE() << name << " does not reach item " << item;
                return;
            }
        }
    }
};

// Each case: the ordinary page (its bar button, its group), a change on the engineering page and how it shows
// on that page, then a change on that page and how it shows on the engineering page.
struct FacesCase {
    const char* what;
    const char* pageButton;
    int group;
    std::function<void()> changeOnEngineering;
    std::function<void()> seenOnPage;
    std::function<void()> changeOnPage;
    std::function<void()> seenOnEngineering;
};

TEST_F(WindowFaces, AChangeOnEitherFaceShowsOnTheOtherWhetherItIsShownOrNot)
{
    const std::vector<FacesCase> cases{
        {"fire key time", "Adv", 2, [this] { typeOver(QStringLiteral("edt_Fire1Time"), QStringLiteral("100")); },
         [this] { EXPECT_EQ(fieldText(QStringLiteral("Edt_DelayTime1")), QStringLiteral("100")); },
         [this] { typeOver(QStringLiteral("Edt_DelayTime1"), QStringLiteral("250")); },
         [this] { EXPECT_EQ(fieldText(QStringLiteral("edt_Fire1Time")), QStringLiteral("250")); }},
        {"current DPI level", "Adv", 2, [this] { chooseItem("cb_CurrentCPI", 1); },
         [this] { EXPECT_EQ(checkedDpiLevel(), 2); }, [this] { click(QStringLiteral("Img_DPI3")); },
         [this] { EXPECT_EQ(comboIndex("cb_CurrentCPI"), 2); }},
        {"lighting colour and mode", "Breath", 3,
         [this] { typeOver(QStringLiteral("edt_Col3G"), QStringLiteral("200")); },
         [this] { EXPECT_EQ(swatch(3).green(), 200); }, [this] { click(QStringLiteral("lbl_LED2")); },
         [this] { EXPECT_EQ(comboIndex("cb_BreMode"), 1); }},
    };
    for (const FacesCase& test : cases) {
        SCOPED_TRACE(test.what);
        start(3); // the set that shows the lighting page
        arrive();
        // Both faces are built before the changes: the page left for the engineering page was let go of, and is
        // built again hidden.
        clickBar(test.pageButton);
        ASSERT_EQ(window->currentPage(), test.group);
        pressShortcut();
        ASSERT_EQ(window->currentPage(), 7);
        window->buildAllPages();

        test.changeOnEngineering();
        test.seenOnPage(); // already on the hidden page
        click(QStringLiteral("Btn_%1_6").arg(QLatin1String(test.pageButton)));
        ASSERT_EQ(window->currentPage(), test.group);
        test.seenOnPage();

        // The engineering page is let go of when left; built again hidden, it must follow a change made meanwhile.
        EXPECT_EQ(control(QStringLiteral("gbPage7")), nullptr);
        window->buildAllPages();
        test.changeOnPage();
        test.seenOnEngineering();
        pressShortcut();
        ASSERT_EQ(window->currentPage(), 7);
        test.seenOnEngineering();
        window.reset();
    }
}

TEST_F(WindowFaces, ThePressOfTheMouseDpiButtonShowsOnTheEngineeringPageShown)
{
    openPage();
    const int before = comboIndex("cb_CurrentCPI");
    mouse.pressDpiButton();
    const int reported = mouse.storedImage()[166];
    ASSERT_NE(reported, before);
    EXPECT_TRUE(runUntil([&] { return comboIndex("cb_CurrentCPI") == reported; }));
}

} // namespace
} // namespace vkm::test
