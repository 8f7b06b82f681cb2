/*
 * Drives the advanced page of the main window against the fixture's simulated mouse. Tests click,
 * type into and leave named controls, then check the feature reports sent, the mouse's live
 * configuration and stored image, the messages shown and the state of the controls. Most tests
 * call openPage first; it drops the messages and frames left from start-up, so expectations see
 * only what the test's own actions caused. A profile's button bytes are found at
 * image::Profiles[p].offset plus four bytes per button.
 */
#include "window_fixture.h"

#include "gui/colour_dialogs.h"
#include "gui/colour_swatch.h"
#include "gui/skin.h"
#include "image/image_layout.h"
#include "settings/pointer_store.h"
#include "support/temp_dir.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace vkm::test {
namespace {

// The advanced page over the default image: six levels (800 1600 2400 3200 4800 6400), the mouse on level 4,
// 1000 Hz, fire key 1 on button 3 of every profile.
class WindowAdvanced : public WindowTest {
protected:
    // Clears any answerer a test installed, so a later test does not get its colour.
    ~WindowAdvanced() override { colourDialogs::setAnswerer({}); }

    void openPage()
    {
        start(2);
        arrive();
        clickBar("Adv");
        ASSERT_EQ(window->currentPage(), 2);
        // Start-up messages are delivered by this event pass, so they land before the clear below
        // rather than during the test.
        QCoreApplication::processEvents(); // start-up notes of the test's empty data folder
        shownMessages.clear();
        mouse.clearFrames();
    }

    // A live write frame: three fixed bytes, the target offset, up to three data bytes, and in the
    // last byte how many of those data bytes count. For example, the colour write below uses count
    // 3 for red, green and blue.
    static FeatureReport liveWrite(std::uint8_t offset, std::uint8_t d0, std::uint8_t d1 = 0, std::uint8_t d2 = 0,
                                   std::uint8_t count = 1)
    {
        return {0x40, 0x05, 0x00, offset, d0, d1, d2, count};
    }

    // Keys typed into the field named `name` as the user types them (Backspace for "\b").
    void type(const QString& name, const QString& keys)
    {
        auto* field = control<QLineEdit>(name);
        ASSERT_TRUE(field) << name.toStdString();
        for (const QChar key : keys) {
            // "\b" is sent as Backspace with no text. Any other character is sent with its Unicode
            // value as the key and itself as the text.
            const int code = key == QLatin1Char('\b') ? Qt::Key_Backspace : key.unicode();
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier,
                            key == QLatin1Char('\b') ? QString() : QString(key));
            QApplication::sendEvent(field, &press);
        }
    }
    // Replaces the whole text of the field by typing over it (an empty `keys` deletes it).
    void typeOver(const QString& name, const QString& keys)
    {
        // With the whole text selected, the first key typed replaces it. An empty `keys` becomes a
        // single Backspace, which leaves the field empty.
        control<QLineEdit>(name)->selectAll();
        type(name, keys.isEmpty() ? QStringLiteral("\b") : keys);
    }
    void leave(const QString& name)
    {
        // The FocusOut is sent straight to the field, so its leave handling runs without moving
        // the real focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(control(name), &out);
    }

    bool checked(const QString& radio) { return control<QRadioButton>(radio)->isChecked(); }
    int checkedDpiLevel()
    {
        // Returns the 1-based number of the first checked rb_DPI radio, or 0 if none of the eight
        // is checked.
        for (int n = 1; n <= 8; ++n)
            if (checked(QStringLiteral("rb_DPI%1").arg(n)))
                return n;
        return 0;
    }
    std::uint8_t live(int offset) { return mouse.liveConfiguration()[std::size_t(offset)]; }
    QString text(const QString& name) { return control<QLabel>(name)->text(); }
};

TEST_F(WindowAdvanced, LevelLabelsTurnOnlyTheLastLevelOffAndTheNextOneOn)
{
    openPage();
    // Byte 166 holds the current level counted from 0, so level 2 is written as 1.
    click(QStringLiteral("Img_DPI2"));
    EXPECT_EQ(sentFrames(), (std::vector<FeatureReport>{liveWrite(166, 1)}));
    EXPECT_EQ(checkedDpiLevel(), 2);

    mouse.clearFrames();
    // Byte 43 holds the number of levels in use minus one. Six levels are stored as 5, and turning
    // the last one off writes 4.
    click(QStringLiteral("lbl_DPI6"));
    EXPECT_EQ(sentFrames(), (std::vector<FeatureReport>{liveWrite(43, 4)})); // byte 166 is not written
    EXPECT_EQ(checkedDpiLevel(), 5);
    EXPECT_FALSE(control(QStringLiteral("Img_DPI6_3"))->isEnabled());
    EXPECT_EQ(live(43), 4);
    EXPECT_EQ(live(166), 1);

    mouse.clearFrames();
    // Level 3 is neither the last level in use nor the next one, and levels 7 and 8 are not next
    // either, so none of these clicks sends anything.
    for (const char* ignored : {"lbl_DPI3", "lbl_DPI7", "lbl_DPI8"})
        click(QLatin1String(ignored));
    click(QStringLiteral("Img_DPI6")); // a level not in use takes no click
    EXPECT_TRUE(sentFrames().empty());
    EXPECT_TRUE(shownMessages.isEmpty());

    // Level 6 is now the next level, so its label turns it back on: byte 43 returns to 5 and level
    // 6's value bar is enabled again.
    click(QStringLiteral("lbl_DPI6"));
    EXPECT_EQ(sentFrames(), (std::vector<FeatureReport>{liveWrite(43, 5)}));
    EXPECT_EQ(checkedDpiLevel(), 6);
    EXPECT_TRUE(control(QStringLiteral("Img_DPI6_3"))->isEnabled());
}

TEST_F(WindowAdvanced, OnlyLevelCannotBeTurnedOff)
{
    openPage();
    // Turning off levels 6 down to 2 leaves one level, stored as 0 in byte 43.
    for (int n = 6; n >= 2; --n)
        click(QStringLiteral("lbl_DPI%1").arg(n));
    EXPECT_EQ(live(43), 0);
    mouse.clearFrames();
    click(QStringLiteral("lbl_DPI1"));
    EXPECT_TRUE(sentFrames().empty());
    EXPECT_EQ(checkedDpiLevel(), 1);
}

TEST_F(WindowAdvanced, ValueSegmentsWriteThePairAndResendTheCurrentLevel)
{
    openPage();
    // Level 3's value goes to byte 45. Byte 166 is then written with another level (2) and then
    // with the current level 4 (3).
    click(QStringLiteral("Img_DPI3_7")); // 1600 beside level 4 at 3200; the mouse is on level 4
    EXPECT_EQ(sentFrames(), (std::vector<FeatureReport>{liveWrite(45, 0x96), liveWrite(166, 2), liveWrite(166, 3)}));
    EXPECT_EQ(text(QStringLiteral("lbl_DPI3Value")), QStringLiteral("1600"));

    // Makes level 1 current first, so the resend below ends on index 0.
    click(QStringLiteral("Img_DPI1"));
    mouse.clearFrames();
    click(QStringLiteral("Img_DPI1_5"));
    // Level 1's value goes to byte 44. Byte 166 gets 1 and then the current index, 0.
    EXPECT_EQ(sentFrames(), (std::vector<FeatureReport>{liveWrite(44, 0x64), liveWrite(166, 1), liveWrite(166, 0)}));
    EXPECT_EQ(text(QStringLiteral("lbl_DPI1Value")), QStringLiteral("1000"));
    EXPECT_EQ(live(44), 0x64);
    EXPECT_EQ(live(166), 0);
}

TEST_F(WindowAdvanced, ValueBarFollowsTheSlotStyle)
{
    openPage();
    click(QStringLiteral("Img_DPI2_5"));
    const QPixmap lit = control<QLabel>(QStringLiteral("Img_DPI2_5"))->pixmap();
    // DPILED_Status 1 as shipped: only the chosen segment is lit.
    EXPECT_NE(control<QLabel>(QStringLiteral("Img_DPI2_4"))->pixmap().toImage(), lit.toImage());
    EXPECT_NE(control<QLabel>(QStringLiteral("Img_DPI2_6"))->pixmap().toImage(), lit.toImage());
}

TEST_F(WindowAdvanced, ColourDialogChoiceGoesToTheLevelsThreeBytes)
{
    openPage();
    QColor offered;
    // Stands in for the colour dialog. The answer, 10, 20, 30, goes out as one three-byte write at
    // offset 90.
    colourDialogs::setAnswerer([&offered](const QColor& initial) {
        offered = initial;
        return std::optional<QColor>(QColor(10, 20, 30));
    });
    click(QStringLiteral("lbl_DPI2Col"));
    EXPECT_EQ(sentFrames(), (std::vector<FeatureReport>{liveWrite(90, 10, 20, 30, 3)}));
    EXPECT_EQ(control<ColourSwatch>(QStringLiteral("cs_DPI2Col"))->colour(), QColor(10, 20, 30));

    mouse.clearFrames();
    // An empty answer means the dialog was cancelled: nothing is sent and the swatch keeps its
    // colour.
    colourDialogs::setAnswerer([](const QColor&) { return std::optional<QColor>(); });
    click(QStringLiteral("lbl_DPI2Col"));
    EXPECT_TRUE(sentFrames().empty());
}

TEST_F(WindowAdvanced, AimStepNeedsAnAimKey)
{
    openPage();
    // No button carries an aim key yet, so the click only shows Str105, and the value stays at
    // 200.
    click(QStringLiteral("Img_AIMDPI_5"));
    EXPECT_TRUE(sentFrames().empty());
    EXPECT_EQ(shownMessages, QStringList{WindowTest::text(2, "Str105")});
    EXPECT_EQ(text(QStringLiteral("lbl_AIMDPIValue")), QStringLiteral("200"));

    clickBar("Main");
    chooseFromKeyMenu(6, QStringLiteral("Key_AIM"));
    clickBar("Adv");
    mouse.clearFrames();
    click(QStringLiteral("Img_AIMDPI_5"));
    EXPECT_EQ(text(QStringLiteral("lbl_AIMDPIValue")), QStringLiteral("1000"));
    const DeviceImage stored = mouse.storedImage();
    // Button 6 is index 5, four bytes per button. After giving it Key_AIM, the aim step lands in
    // its second byte.
    const std::size_t code = image::Profiles[0].offset + 4 * 5;
    EXPECT_EQ(stored[code], 0x05);
    EXPECT_EQ(stored[code + 1], 4);
    EXPECT_FALSE(sentFrames().empty());
}

TEST_F(WindowAdvanced, FireKeyFieldsReachTheIdentityBlockAndTheButtons)
{
    openPage();
    // Fire key 1's continue flag starts ticked in the default image, so this click turns it off
    // and the last click turns it back on.
    click(QStringLiteral("lbl_Fire1Continue")); // ticked in the default image: off
    typeOver(QStringLiteral("Edt_Repeat1"), QStringLiteral("15"));
    typeOver(QStringLiteral("Edt_DelayTime1"), QStringLiteral("4094"));
    click(QStringLiteral("lbl_Fire1Continue"));
    const DeviceImage stored = mouse.storedImage();
    // Byte 486 holds the repeat count minus one, so 15 is stored as 0x0E. Bytes 487 and 488 hold
    // the delay high byte first: 4094 is 0x0FFE.
    EXPECT_EQ(stored[486], 0x0E);
    EXPECT_EQ(stored[487], 0x0F);
    EXPECT_EQ(stored[488], 0xFE);
    // Button 3 is index 2, so its four bytes start at offset + 8. They must end in the same delay
    // bytes as the identity block.
    for (const int profile : {0, 2}) { // button 3 of the office and third profiles carries fire key 1
        const std::size_t at = image::Profiles[std::size_t(profile)].offset + 4 * 2;
        EXPECT_EQ((std::array<std::uint8_t, 4>{stored[at], stored[at + 1], stored[at + 2], stored[at + 3]}),
                  (std::array<std::uint8_t, 4>{0x06, 0x9E, 0x0F, 0xFE}));
    }
    EXPECT_EQ(window->session().state().keyCodeTexts[2], QStringLiteral("069E0FFE"));
}

TEST_F(WindowAdvanced, AProfileWithoutTheFireKeyShowsAndKeepsTheFlagTheMouseHolds)
{
    start(2);
    arrive();
    // No button of profile 2 carries fire key 1 here, so the flag shown comes from what the mouse
    // holds, the CbS_E picture.
    clickBar("Switch"); // Game Mode: no button of profile 2 carries fire key 1
    clickBar("Adv");
    EXPECT_EQ(control<QLabel>("Img_Fire1Continue")->pixmap().toImage(), skinPicture(QStringLiteral("CbS_E")).toImage());
    typeOver(QStringLiteral("Edt_Repeat1"), QStringLiteral("3"));
    const DeviceImage stored = mouse.storedImage();
    // Profiles 1 and 3 both carry fire key 1 on button 3. A repeat change rewrites both with the
    // same four bytes, which keep the mouse's flag.
    for (const int profile : {0, 2}) {
        const std::size_t at = image::Profiles[std::size_t(profile)].offset + 4 * 2;
        EXPECT_EQ((std::array<std::uint8_t, 4>{stored[at], stored[at + 1], stored[at + 2], stored[at + 3]}),
                  (std::array<std::uint8_t, 4>{0x06, 0x92, 0x00, 0x3C}))
            << "profile " << profile + 1;
    }
}

TEST_F(WindowAdvanced, FireKeyFieldsCorrectWhatIsTyped)
{
    openPage();
    // A repeat above the maximum becomes 15. An emptied delay field becomes 1.
    typeOver(QStringLiteral("Edt_Repeat2"), QStringLiteral("99"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("Edt_Repeat2"))->text(), QStringLiteral("15"));
    typeOver(QStringLiteral("Edt_DelayTime3"), QString());
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("Edt_DelayTime3"))->text(), QStringLiteral("1"));
    // A repeat of 1 stays as typed while the field has focus. Leaving it raises it to 2, stored as
    // 2 − 1 = 0x01.
    typeOver(QStringLiteral("Edt_Repeat1"), QStringLiteral("1"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("Edt_Repeat1"))->text(), QStringLiteral("1"));
    leave(QStringLiteral("Edt_Repeat1"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("Edt_Repeat1"))->text(), QStringLiteral("2"));
    EXPECT_EQ(mouse.storedImage()[486], 0x01);
    // A letter is refused, so the text stays 2.
    type(QStringLiteral("Edt_Repeat1"), QStringLiteral("x"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("Edt_Repeat1"))->text(), QStringLiteral("2"));
}

TEST_F(WindowAdvanced, NewReportRateRestartsTheMouseOnce)
{
    openPage();
    click(QStringLiteral("lbl_Rep3"));
    ASSERT_FALSE(sentFrames().empty());
    // 0xAF is 1010 1111 in binary, so bits 5–4 are 10, the third report rate.
    EXPECT_EQ(sentFrames().front(), liveWrite(4, 0xAF)); // bits 5-4 = 10
    EXPECT_EQ(mouse.restartCount(), 1);
    EXPECT_EQ(mouse.storedImage()[4], 0xAF);

    // After the restart the window reads the mouse back and shows the profile page, so the
    // advanced page has to be opened again.
    clickBar("Adv"); // the read-back after the restart shows the profile page
    EXPECT_TRUE(checked(QStringLiteral("rb_Rep3")));
    mouse.clearFrames();
    // Choosing the rate already in use still sends the write, but the restart count stays at 1.
    click(QStringLiteral("lbl_Rep3"));
    EXPECT_EQ(sentFrames(), (std::vector<FeatureReport>{liveWrite(4, 0xAF)}));
    EXPECT_EQ(mouse.restartCount(), 1);
    EXPECT_TRUE(shownMessages.isEmpty());
}

TEST_F(WindowAdvanced, DpiButtonOnTheMouseMovesTheCheckMark)
{
    openPage();
    ASSERT_EQ(checkedDpiLevel(), 4);
    mouse.pressDpiButton();
    const int reported = mouse.storedImage()[166];
    // The check mark starts on level 4, index 3. Requiring another index makes sure the mark has
    // to move for the test to pass.
    ASSERT_NE(reported, 3);
    EXPECT_TRUE(runUntil([&] { return checkedDpiLevel() == reported + 1; }));
}

TEST_F(WindowAdvanced, DpiButtonPressedBeforeThePageIsFirstShownIsCheckedOnIt)
{
    start(2);
    arrive();
    mouse.pressDpiButton();
    const int reported = mouse.storedImage()[166];
    ASSERT_NE(reported, 3);
    // The button is pressed before the advanced page is first shown, so the session's level is
    // waited for. The page then checks index + 1 when it is built.
    ASSERT_TRUE(runUntil([&] { return window->session().currentDpiLevel() == reported; }));
    EXPECT_EQ(window->session().state().copies.user[2], reported)
        << "the copy a value change re-sends follows the mouse";
    clickBar("Adv");
    EXPECT_EQ(checkedDpiLevel(), reported + 1);
}

TEST_F(WindowAdvanced, PointerRowsAreStoredAndReachTheEditor)
{
    const TempDir home; // the store lands in a config folder of the test's own
    // HOME is pointed into the temporary folder before the page opens, so PointerStore reads and
    // writes only the test's own file.
    setenv("HOME", qPrintable(home.path(QStringLiteral("home"))), 1);
    openPage();
    click(QStringLiteral("Img_Spd6"));
    click(QStringLiteral("Img_DbSpd9"));
    click(QStringLiteral("Img_ScrSpd5"));
    click(QStringLiteral("lbl_IsControl"));
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("cb_IsControl"))->isChecked());
    // Row 9 of double-click speed sets 340 ms, and row 5 of scroll speed sets 5 lines. The store
    // below holds 10 for pointer speed row 6.
    EXPECT_EQ(QApplication::doubleClickInterval(), 340);
    EXPECT_EQ(QApplication::wheelScrollLines(), 5);
    const PointerValues stored = PointerStore().read().value_or(PointerValues{});
    EXPECT_EQ(stored.value(QStringLiteral("MouseSensitivity")), QStringLiteral("10"));
    EXPECT_EQ(stored.value(QStringLiteral("DoubleClickSpeed")), QStringLiteral("340"));
    EXPECT_EQ(stored.value(QStringLiteral("MouseSpeed")), QStringLiteral("1"));
    // Nothing reaches a desktop the test has none of, and the page says so.
    EXPECT_TRUE(text(QStringLiteral("lbl_PointerHint")).contains(WindowTest::text(2, "Str843")));

    // Ticking screen scrolling disables the scroll row and stores −1 lines. Unticking it stores
    // the row's 5 again.
    click(QStringLiteral("lbl_IsScreen"));
    EXPECT_FALSE(control(QStringLiteral("Img_ScrSpd5"))->isEnabled());
    EXPECT_EQ(PointerStore().read()->value(QStringLiteral("WheelScrollLines")), QStringLiteral("-1"));
    click(QStringLiteral("lbl_IsScreen"));
    EXPECT_EQ(PointerStore().read()->value(QStringLiteral("WheelScrollLines")), QStringLiteral("5"));
    EXPECT_TRUE(sentFrames().empty()); // the mouse is not involved
}

} // namespace
} // namespace vkm::test
