/*
 * Exercises the lighting, profile and combo controls on the engineering page's Operator tab, using
 * typed text, clicks, combo key presses and key menu choices. Each test checks the bytes in the
 * emulated mouse's stored image or the live writes it received. Some tests then move to the
 * ordinary lighting page or to the key menu, to show that those read the same stored bytes.
 */
#include "engineering_fixture.h"

#include "gui/colour_swatch.h"
#include <QCheckBox>
#include <QPushButton>

namespace vkm::test {
namespace {

// The lighting, profile and combo controls of the engineering page's "Operator" tab over the default image:
// RGB LEDs on mode 4 with every mode offered, the office/game switch held on the DPI loop keys.
class WindowEngineeringOperator : public WindowEngineering {
protected:
    // Sends one key press to the named control. On a combo box, Up and Down step one item, and
    // Home and End go to the first and last item.
    void pressKey(const QString& name, Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(control(name), &press);
    }
    QComboBox* selector(const char* name) { return control<QComboBox>(QLatin1String(name)); }
    // Copies length bytes at offset from a snapshot of the stored image. No bounds check is made,
    // so callers keep offset plus length inside the image.
    QByteArray storedBytes(std::size_t offset, int length)
    {
        const auto image = mouse.storedImage();
        return QByteArray(reinterpret_cast<const char*>(image.data()) + offset, length);
    }
};

TEST_F(WindowEngineeringOperator, BasicColourFieldsWriteTheColourAndTheLightingPageShowsIt)
{
    // Set 3 is the set that shows the lighting page. The shortcut then opens the engineering page,
    // which is page 7.
    start(3);
    arrive();
    pressShortcut();
    ASSERT_EQ(window->currentPage(), 7);
    mouse.clearFrames();
    // Keeps colour 3's three bytes from 63, so the checks below can reuse the unchanged first and
    // third bytes.
    const QByteArray before = storedBytes(57 + 6, 3);
    // 300 does not fit in a byte, so the field shows 255. Each of the three typed characters sends
    // one write, and the last one carries 255 in the middle place.
    typeOver(QStringLiteral("edt_Col3G"), QStringLiteral("300"));
    EXPECT_EQ(fieldText(QStringLiteral("edt_Col3G")), QStringLiteral("255"));
    ASSERT_EQ(mouse.sentReports().size(), 3u) << "one write per typed digit";
    EXPECT_EQ(mouse.sentReports().back(), liveWrite(63, std::uint8_t(before[0]), 255, std::uint8_t(before[2]), 3));
    typeOver(QStringLiteral("edt_Col3R"), QString());
    EXPECT_EQ(storedBytes(63, 1), QByteArray(1, '\0')) << "an empty field is 0";

    // Btn_Breath_6 leaves for lighting page 3. Its swatch reads 0 from the emptied field and 255
    // from the green field.
    click(QStringLiteral("Btn_Breath_6"));
    ASSERT_EQ(window->currentPage(), 3);
    EXPECT_EQ(control<ColourSwatch>(QStringLiteral("cs_Col3"))->colour(), QColor(0, 255, std::uint8_t(before[2])));
}

TEST_F(WindowEngineeringOperator, ModeBoxesAndTheActiveModeWriteTheLightingBytes)
{
    openPage();
    EXPECT_EQ(selector("cb_BreMode")->currentIndex(), 4);
    click(QStringLiteral("cb_Mode4"));
    // Unticking mode 4 removes the active mode from the offered set, so the box falls back to
    // index 0. That gives one write at 42 and one at 165, in that order.
    EXPECT_EQ(mouse.sentReports(), (std::vector<FeatureReport>{liveWrite(42, 0x2F), liveWrite(165, 0x00)}))
        << "the active mode is no longer offered: the first offered one takes over";
    EXPECT_EQ(selector("cb_BreMode")->itemText(4), QStringLiteral("------"));
    EXPECT_EQ(selector("cb_BreMode")->currentIndex(), 0);

    mouse.clearFrames();
    // End picks the last offered mode. Only the active-mode byte at 165 is written, now holding 5.
    pressKey(QStringLiteral("cb_BreMode"), Qt::Key_End);
    EXPECT_EQ(mouse.sentReports(), (std::vector<FeatureReport>{liveWrite(165, 0x05)}));
    EXPECT_FALSE(control(QStringLiteral("cb_Mode3"))->isHidden()) << "RGB LEDs offer all six modes";
}

TEST_F(WindowEngineeringOperator, ComboSelectorsMoveTheSwitchAndTheKeyMasks)
{
    openPage();
    ASSERT_EQ(selector("cb_ChangeFireFun")->currentIndex(), 2);
    // Up moves the selector from index 2 to index 1. The switch's mask moves into the office
    // middle key at 216 and out of the DPI loop key at 220.
    pressKey(QStringLiteral("cb_ChangeFireFun"), Qt::Key_Up); // hold middle
    EXPECT_EQ(storedBytes(192 + 4 * 6, 4), QByteArray::fromHex("01040008")) << "office middle key";
    EXPECT_EQ(storedBytes(192 + 4 * 7, 4), QByteArray::fromHex("09000000")) << "office DPI loop key";
    // Slots start at 123 and are four bytes apart, counting from 0, so slot 2 is at 131 and slot 4
    // is at 139.
    EXPECT_EQ(storedBytes(123 + 16, 4), QByteArray::fromHex("07D1F020")) << "slot 4 keeps the switch";

    // One change on the LED mode selector rewrites both slot 2 and the office backward key at 196.
    pressKey(QStringLiteral("cb_ChangeLEDModeFun"), Qt::Key_End);
    EXPECT_EQ(storedBytes(123 + 8, 4), QByteArray::fromHex("0E000000")) << "slot 2 steps the LED mode";
    EXPECT_EQ(storedBytes(192 + 4, 4), QByteArray::fromHex("01080002")) << "office backward key";

    // Unticking the box rewrites the game-mode fire macro key, the second code at 241 + 4.
    click(QStringLiteral("cb_IsGunFireMode")); // untick
    EXPECT_EQ(storedBytes(241 + 4, 4), QByteArray::fromHex("0B120100")) << "game mode fire macro key";
    EXPECT_FALSE(control<QCheckBox>(QStringLiteral("cb_IsGunFireMode"))->isChecked());
}

TEST_F(WindowEngineeringOperator, ProfileColoursCurrentProfileAndButtonEffect)
{
    openPage();
    // A profile 3 key must be stored before its colour box has a code to rewrite. End picks the
    // last choice, index 10.
    chooseFromKeyMenu(QStringLiteral("btn_Key203"), QStringLiteral("Key_Profile3"));
    pressKey(QStringLiteral("cb_Profile3Color"), Qt::Key_End); // the fixed colour
    EXPECT_EQ(storedBytes(241 + 8, 4), QByteArray::fromHex("0782F020"));
    EXPECT_EQ(selector("cb_Profile3Color")->currentIndex(), 10);

    mouse.clearFrames();
    pressKey(QStringLiteral("cb_BtnEFT"), Qt::Key_End);
    EXPECT_EQ(mouse.sentReports(), (std::vector<FeatureReport>{liveWrite(167, 1)}));

    mouse.clearFrames();
    // The colour and profile changes may send other writes first, so only the last five are
    // compared: 167 to 170, then 164.
    pressKey(QStringLiteral("cb_ProfileColor"), Qt::Key_Down); // colour 2
    pressKey(QStringLiteral("cb_Profile"), Qt::Key_Down);      // game mode
    const std::vector<FeatureReport> sent = mouse.sentReports();
    ASSERT_GE(sent.size(), 5u);
    EXPECT_EQ(std::vector<FeatureReport>(sent.end() - 5, sent.end()),
              (std::vector<FeatureReport>{liveWrite(167, 1), liveWrite(168, 0x0F), liveWrite(169, 0),
                                          liveWrite(170, 0x20), liveWrite(164, 0x11)}));
}

TEST_F(WindowEngineeringOperator, GridsOpenTheKeyMenuInItsFullForm)
{
    start(2);
    arrive();
    // The office page's menu hides the switch to the office profile.
    click(QStringLiteral("Key2"));
    hover(QStringLiteral("Key_Special"));
    hover(QStringLiteral("Key_ProfileKey"));
    ASSERT_TRUE(control(QStringLiteral("Pnl_Profile"))->isVisible());
    EXPECT_FALSE(control(QStringLiteral("Key_Profile1"))->isVisible());
    // Escape closes the office page's key menu before the shortcut opens the engineering page.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &escape);

    pressShortcut();
    ASSERT_EQ(window->currentPage(), 7);
    // From the engineering grid, the menu opens in its full form, with fixed panel heights and
    // both profile entries visible.
    click(QStringLiteral("btn_Key102"));
    EXPECT_EQ(control(QStringLiteral("Pnl_Main"))->height(), 194);
    hover(QStringLiteral("Key_Special"));
    EXPECT_EQ(control(QStringLiteral("Pnl_Special"))->height(), 314);
    hover(QStringLiteral("Key_ProfileKey"));
    EXPECT_EQ(control(QStringLiteral("Pnl_Profile"))->height(), 98);
    EXPECT_TRUE(control(QStringLiteral("Key_Profile1"))->isVisible());
    EXPECT_TRUE(control(QStringLiteral("Key_Profile2"))->isVisible());
}

TEST_F(WindowEngineeringOperator, UsbIdsSayTheyAreHexadecimal)
{
    openPage();
    EXPECT_EQ(control<QLabel>(QStringLiteral("lbl_Hex1"))->text(), QStringLiteral("(Hex)"));
    EXPECT_TRUE(control(QStringLiteral("lbl_Hex2"))->isVisible());
}

} // namespace
} // namespace vkm::test
