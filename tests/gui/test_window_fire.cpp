/*
 * Drives the fire page through the FirePageTest fixture: it is opened from the macro page or from
 * a button's key menu, its fields are typed into, and Cancel or Confirm is clicked. Each test then
 * reads what the fake mouse stored and which frames were sent. Exit leaves the stored image as
 * shipped and sends nothing. Confirm writes the preset record, the user section and the button's
 * four-byte code, then returns to the page the fire page was opened from: page 4 from the macro
 * page, page 1 from the key menu.
 */
#include "fire_page_fixture.h"

#include "editor/key_name_sources.h"
#include "fire/fire_confirm.h"
#include "gui/colour_swatch.h"
#include "gui/skin.h"

namespace vkm::test {
namespace {

TEST_F(FirePageTest, TheMacroPageOpensTheFirePageAtPresetOneAndCancelGoesBackUnwritten)
{
    openFromMacroPage();
    ASSERT_EQ(window->currentPage(), 6);
    // Preset one of the shipped image opens with count 0, Y 5 and time 50.
    EXPECT_EQ(fieldText("Edt_FireCnt1"), "0");
    EXPECT_EQ(fieldText("Edt_FireY1"), "5");
    EXPECT_EQ(fieldText("Edt_FireTime1"), "50");
    // Only preset one's column shows, and the recording editor's name list stays hidden until
    // unlocked.
    EXPECT_FALSE(control("Edt_FireCnt2")->isVisible());
    EXPECT_FALSE(control("LB_FireMacroName")->isVisible());

    // Typing alone keeps nothing: Exit leaves the stored image as shipped.
    typeOver(QStringLiteral("Edt_FireTime1"), QStringLiteral("70"));
    click(QStringLiteral("Btn_FireExit"));
    EXPECT_EQ(window->currentPage(), 4);
    EXPECT_TRUE(sentFrames().empty());
    EXPECT_EQ(mouse.storedImage(), defaultImage());
}

TEST_F(FirePageTest, FieldsKeepValuePlusOffsetWithinASignedByteAndConfirmWritesThem)
{
    openFromMacroPage();
    // X plus its offset must stay within -128..127: offset 20 caps X at 107 (127 - 20), X -100
    // then fits, and offset -50 would give -150, so it stops at -28 (-100 - 28 = -128). The count
    // keeps at most 255, the time at most 65535, and a lone minus stays as typed.
    const struct {
        const char* field;
        const char* typed;
        const char* kept;
    } steps[] = {
        {"Edt_FireX1Offset", "20", "20"},   {"Edt_FireX1", "120", "107"},   {"Edt_FireX1", "-100", "-100"},
        {"Edt_FireX1Offset", "-50", "-28"}, {"Edt_FireCnt1", "300", "255"}, {"Edt_FireTime1", "70000", "65535"},
        {"Edt_FireY1", "-", "-"},
    };
    for (const auto& step : steps) {
        typeOver(QLatin1String(step.field), QLatin1String(step.typed));
        EXPECT_EQ(fieldText(QLatin1String(step.field)), QLatin1String(step.kept)) << step.field << " " << step.typed;
    }
    EXPECT_TRUE(sentFrames().empty()); // nothing before the confirm

    click(QStringLiteral("Btn_FireConfirm"));
    EXPECT_EQ(window->currentPage(), 4);
    const DeviceImage stored = mouse.storedImage();
    const std::size_t record = recordOffset(0); // A1 FE 00 28 FD cc 04 xx yy FE tt tt ...
    // Kept values as stored: count 255 is FF, X -100 is 9C (256 - 100 = 156), Y stays 05, time
    // 65535 is FF FF.
    EXPECT_EQ(stored[record + 5], 0xFF);
    EXPECT_EQ(stored[record + 7], 0x9C); // -100
    EXPECT_EQ(stored[record + 8], 0x05);
    EXPECT_EQ(stored[record + 10], 0xFF);
    EXPECT_EQ(stored[record + 11], 0xFF);
    // The X offset is byte 7 of the user section; -28 is stored as 256 - 28 = 228, E4.
    EXPECT_EQ(stored[image::User.offset + 7], 0xE4); // X offset -28
    // The user section still passes its check after the write.
    EXPECT_TRUE(isSectionValid(areaBytes(stored, image::User)));
    // Confirm also wrote a four-byte code for set 1's first button, matching image bytes 241 to
    // 244.
    EXPECT_EQ(storedCode(1, 0), (std::array<std::uint8_t, 4>{stored[241], stored[242], stored[243], stored[244]}));
}

TEST_F(FirePageTest, AnXByteOf0x80ShowsMinus128)
{
    // 0x80 is read as a signed byte, the lowest value the field shows.
    mouse.setStoredImage(imageWith({{recordOffset(0) + 7, 0x80}}));
    openFromMacroPage();
    EXPECT_EQ(fieldText("Edt_FireX1"), "-128");
}

TEST_F(FirePageTest, PresetSixShowsTwoColumnsAndItsMarkersAndBindsByGun6Num)
{
    // Key menu 5 binds the code at index 4, captioned on Key5.
    openFromKeyMenu(5);
    ASSERT_EQ(window->currentPage(), 6);
    click(QStringLiteral("Btn_Fire6"));
    EXPECT_TRUE(control("Edt_FireCnt2")->isVisible());
    EXPECT_FALSE(control("Edt_FireCnt3")->isVisible());
    EXPECT_TRUE(control("Img_GunMode1")->isVisible());
    EXPECT_TRUE(control("Img_GunMode2")->isVisible());
    EXPECT_FALSE(control("Img_GunMode3")->isVisible());
    // Preset six's picture switches to Gun6_02 while preset one's stays Gun1_01.
    EXPECT_EQ(control<QLabel>("Img_Fire6")->pixmap().toImage(), skinPicture(QStringLiteral("Gun6_02")).toImage());
    EXPECT_EQ(control<QLabel>("Img_Fire1")->pixmap().toImage(), skinPicture(QStringLiteral("Gun1_01")).toImage());

    // The mask the code carries as its fourth byte is worked out from the session state, so it is
    // read here rather than fixed.
    const std::uint8_t mask = rememberedFireComboMask(
        window->session().state(), KeyNameSourceLists(window->session().state()).view()); // 08 in the shipped image
    click(QStringLiteral("Btn_FireConfirm"));
    EXPECT_EQ(window->currentPage(), 1);
    // The third byte 02 follows the preset's Gun6_Num.
    EXPECT_EQ(storedCode(1, 4), (std::array<std::uint8_t, 4>{0x0B, 0x05, 0x02, mask})); // Gun6_Num=2 as shipped
    EXPECT_EQ(control<QLabel>("Key5")->text(), text(2, "Str605"));
}

TEST_F(FirePageTest, TheLeftButtonOptionOnPresetThreeInGameModeSetsBitFour)
{
    openFromKeyMenu(4);
    click(QStringLiteral("Btn_Fire3"));
    // Clicking the caption ticks the option, shown by the CbS_E picture.
    click(QStringLiteral("lbl_FireSelLeft"));
    EXPECT_EQ(control<QLabel>("Img_FireSelLeft")->pixmap().toImage(), skinPicture(QStringLiteral("CbS_E")).toImage());
    const std::uint8_t mask =
        rememberedFireComboMask(window->session().state(), KeyNameSourceLists(window->session().state()).view());
    click(QStringLiteral("Btn_FireConfirm"));
    // 0x12 has bit four (0x10) set.
    EXPECT_EQ(storedCode(1, 3), (std::array<std::uint8_t, 4>{0x0B, 0x12, 0x01, mask}));
    EXPECT_EQ(control<QLabel>("Key4")->text(), text(2, "Str602"));
    // Colours 1..10 went live before the stored writes.
    const std::vector<FeatureReport> frames = sentFrames();
    // Only presence is checked: some sent frame carries these bytes, its byte 3 being 57, where
    // the colour records begin in the stored image.
    const auto colour = std::find_if(frames.begin(), frames.end(),
                                     [](const FeatureReport& f) { return f[1] == 0x05 && f[3] == 57 && f[7] == 3; });
    EXPECT_NE(colour, frames.end());
}

TEST_F(FirePageTest, AColourChosenForAColumnGoesToTheRecordsColourOnConfirm)
{
    openFromMacroPage();
    click(QStringLiteral("Btn_Fire2"));
    colourDialogs::setAnswerer([](const QColor&) { return QColor(10, 20, 30); });
    click(QStringLiteral("IB_FireColor1"));
    // Opened from the macro page, a chosen colour sends nothing live; it waits for Confirm.
    EXPECT_TRUE(sentFrames().empty());
    click(QStringLiteral("Btn_FireConfirm"));
    const DeviceImage stored = mouse.storedImage();
    // Stored bytes 60 to 62 hold record 2's red, green and blue.
    EXPECT_EQ(stored[57 + 3], 10); // record 2's colour
    EXPECT_EQ(stored[57 + 4], 20);
    EXPECT_EQ(stored[57 + 5], 30);
    window->buildAllPages(); // the lighting page, built when first shown, shows the colour too
    EXPECT_EQ(control<ColourSwatch>("cs_Col2")->colour(), QColor(10, 20, 30));
}

// The colour the window shows in the middle of a swatch, drawn as the user sees it (frames and all).
TEST_F(FirePageTest, TheSwatchShowsTheRecordsColourAndThenTheChosenOne)
{
    openFromMacroPage();
    click(QStringLiteral("Btn_Fire2"));
    // The window is grabbed as drawn and the pixel at the swatch's centre read, so frames drawn
    // around the swatch don't count.
    const auto shown = [this] {
        QWidget* swatch = control(QStringLiteral("cs_FireColor1"));
        return window->grab().toImage().pixelColor(swatch->mapTo(window.get(), swatch->rect().center()));
    };
    const DeviceImage stored = mouse.storedImage();
    // Before any choice the swatch shows the colour the stored image holds for record 2.
    EXPECT_EQ(shown(), QColor(stored[57 + 3], stored[57 + 4], stored[57 + 5])); // record 2's colour
    colourDialogs::setAnswerer([](const QColor&) { return QColor(10, 20, 30); });
    click(QStringLiteral("IB_FireColor1"));
    EXPECT_EQ(shown(), QColor(10, 20, 30));
}

TEST_F(FirePageTest, CancelFromTheKeyMenuGoesBackToTheButtonPageAndKeepsTheCode)
{
    openFromKeyMenu(6);
    // Code and caption are read before the preset changes, so Exit can be checked to leave both.
    const std::array<std::uint8_t, 4> before = storedCode(1, 5);
    const QString caption = control<QLabel>("Key6")->text();
    click(QStringLiteral("Btn_Fire7"));
    click(QStringLiteral("Btn_FireExit"));
    EXPECT_EQ(window->currentPage(), 1);
    EXPECT_EQ(storedCode(1, 5), before);
    EXPECT_EQ(control<QLabel>("Key6")->text(), caption);
    EXPECT_TRUE(sentFrames().empty());
}

} // namespace
} // namespace vkm::test
