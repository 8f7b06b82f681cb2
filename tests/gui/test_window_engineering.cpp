/*
 * Tests the engineering page (page 7): opening it by shortcut or by the start option, its layout
 * and drawing, and the logo double-click count that asks for a code and unlocks hidden tabs and
 * buttons. They also cover how its fields clamp input and turn each edit into live writes, how it
 * shares its models with the advanced page, and how its key grid and whole-image buttons act on
 * the mouse. The WindowEngineering fixture supplies openPage, unlock, the queued code answers in
 * codes and the codeQuestions count.
 */
#include "engineering_fixture.h"

#include "image/section_checksum.h"
#include "support/temp_dir.h"

#include <QFontMetrics>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>

namespace vkm::test {
namespace {

TEST_F(WindowEngineering, ShortcutWithoutAMouseSaysSoAndStays)
{
    start(2);
    pressShortcut();
    EXPECT_NE(window->currentPage(), 7);
    EXPECT_EQ(shownMessages, QStringList{text(2, "Str022")});
}

TEST_F(WindowEngineering, StartOptionOpensThePageOnceWhenTheMouseIsFirstRead)
{
    start(2);
    // The option is set before any mouse is read; the page opens later, after the first read.
    window->openEngineeringPageOnceMouseShown();
    EXPECT_NE(window->currentPage(), 7) << "no mouse read yet";
    arrive();
    ASSERT_TRUE(runUntil([this] { return window->currentPage() == 7; }));
    EXPECT_EQ(window->size(), QSize(1256, 680));

    click(QStringLiteral("Btn_Main_6"));
    ASSERT_EQ(window->currentPage(), 1);
    // Unplugging and plugging in again forces a second read-back, which must not reopen the page.
    mouse.unplug();
    window->session().monitor().tick();
    shownMessages.clear();
    arrive();
    runFor(50);
    EXPECT_EQ(window->currentPage(), 1) << "a later read-back leaves the page the user chose";
}

TEST_F(WindowEngineering, HintLineStaysClearOfTheTabs)
{
    openPage();
    auto* hint = control<QLabel>(QStringLiteral("lbl_Content"));
    // The tab widget's origin is mapped into the window so both rectangles are compared in window
    // coordinates.
    const QRect tabsInWindow(tabs()->mapTo(window.get(), QPoint(0, 0)), tabs()->size());
    EXPECT_FALSE(hint->geometry().intersects(tabsInWindow));
    EXPECT_TRUE(window->rect().contains(hint->geometry()));

    click(QStringLiteral("Btn_Main_6"));
    ASSERT_EQ(window->currentPage(), 1);
    // On the ordinary page the hint sits 11 pixels above the window's bottom edge.
    EXPECT_EQ(hint->geometry().bottom(), window->height() - 11) << "back under the ordinary page";
}

// The dark look with orange accents comes from the page's style and palette: no control of the page carries a
// style sheet (which would give each of them rule caches of their own), and the chosen tab is drawn orange.
TEST_F(WindowEngineering, TheLookIsDrawnWithoutStyleSheets)
{
    openPage();
    QWidget* page = control(QStringLiteral("gbPage7"));
    ASSERT_NE(page, nullptr);
    QStringList styled;
    // Every descendant of the page is checked; the failure message lists the names of any styled
    // ones.
    for (const QWidget* widget : page->findChildren<QWidget*>())
        if (!widget->styleSheet().isEmpty())
            styled << widget->objectName();
    EXPECT_TRUE(styled.isEmpty()) << styled.join(u' ').toStdString();

    unlock(); // every tab shown
    showTab(AdvancedTab);
    const QTabBar* bar = tabs()->tabBar();
    const QImage drawn = tabs()->grab().toImage();
    // The sample point is 3 pixels right of a tab's left edge at its vertical centre, mapped from
    // tab-bar to tab-widget coordinates because the grab is of the tab widget.
    const auto colourIn = [&](Tab tab) { // left of the caption
        return drawn.pixelColor(
            bar->mapTo(tabs(), QPoint(bar->tabRect(tab).left() + 3, bar->tabRect(tab).center().y())));
    };
    const QColor orange(249, 100, 1);
    EXPECT_EQ(colourIn(AdvancedTab), orange);
    EXPECT_NE(colourIn(OperatorTab), orange);
}

// The page row's plates mark the selected one with a bar at their left edge: every caption stays right of
// the bar and clear of the plate's right edge.
TEST_F(WindowEngineering, RowCaptionsKeepClearOfTheSelectionBarAndTheEdge)
{
    const int firstFreeColumn = 9; // the bar covers columns 4 to 6; two more keep it clear
    const int rightGap = 3;
    openPage();
    QStringList checked;
    for (const QLabel* caption : window->findChildren<QLabel*>()) {
        const QString name = caption->objectName();
        // Only visible labels named Btn_..._6, such as Btn_Main_6 and Btn_Engineer_6, are the
        // row's plates.
        if (!name.startsWith(QLatin1String("Btn_")) || !name.endsWith(QLatin1String("_6")) || !caption->isVisible())
            continue;
        checked << name;
        const QRect room = caption->contentsRect();
        const int needed = QFontMetrics(caption->font()).horizontalAdvance(caption->text());
        // The caption is taken as centred: a 100-pixel room starting at 0 with a 60-pixel text
        // gives a left edge of 20.
        const int textLeft = room.left() + (room.width() - needed) / 2;
        EXPECT_GE(textLeft, firstFreeColumn) << name.toStdString() << " '" << caption->text().toStdString() << "'";
        EXPECT_LE(textLeft + needed, caption->width() - rightGap)
            << name.toStdString() << " '" << caption->text().toStdString() << "'";
    }
    // This keeps the test from passing when the filter matches nothing.
    EXPECT_TRUE(checked.contains(QStringLiteral("Btn_Engineer_6"))) << checked.join(u' ').toStdString();
}

TEST_F(WindowEngineering, FifthDoubleClickAsksAndTheRightCodeShowsTheHiddenTabs)
{
    openPage();
    EXPECT_EQ(window->size(), QSize(1256, 680));
    EXPECT_FALSE(tabShown(AdvancedTab));
    EXPECT_FALSE(tabShown(GunConfirmTab));
    EXPECT_FALSE(control(QStringLiteral("Btn_Default"))->isVisible());

    // The queued code answers the question that the fifth double-click asks.
    codes << EngineeringCode;
    for (int i = 0; i < 4; ++i)
        doubleClick(Logo);
    EXPECT_EQ(codeQuestions, 0);
    EXPECT_FALSE(tabShown(AdvancedTab));
    doubleClick(Logo);
    EXPECT_EQ(codeQuestions, 1);
    EXPECT_TRUE(tabShown(AdvancedTab));
    EXPECT_TRUE(tabShown(GunConfirmTab));
    for (const char* button : {"Btn_Default", "Btn_ImportBaseMacro", "Btn_ImportGunMacro", "Btn_PatchCode"})
        EXPECT_TRUE(control(QLatin1String(button))->isVisible()) << button;

    // A sixth double-click locks the page again without asking.
    doubleClick(Logo);
    EXPECT_EQ(codeQuestions, 1);
    EXPECT_FALSE(tabShown(AdvancedTab));
    EXPECT_FALSE(tabShown(GunConfirmTab));
    EXPECT_FALSE(control(QStringLiteral("Btn_PatchCode"))->isVisible());
    // Unlocking and locking only change the window; nothing is sent to the mouse.
    EXPECT_TRUE(mouse.sentReports().empty());
}

TEST_F(WindowEngineering, WrongOrCancelledCodesChangeNothingAndTheCountGoesOn)
{
    openPage();
    // Three answers are queued: the fire page's code, an empty answer that cancels, and the right
    // code.
    codes << QStringLiteral("TavelinQR") << QString() << EngineeringCode;
    for (int i = 0; i < 5; ++i)
        doubleClick(Logo); // the fire page's code sets the flag but shows nothing here
    EXPECT_FALSE(tabShown(AdvancedTab));
    doubleClick(Logo); // locks again
    for (int i = 0; i < 5; ++i)
        doubleClick(Logo); // cancelled
    EXPECT_FALSE(tabShown(AdvancedTab));
    for (int i = 0; i < 5; ++i)
        doubleClick(Logo);
    // Sixteen double-clicks ask three times: the fire code, the cancel and the right code.
    EXPECT_EQ(codeQuestions, 3);
    EXPECT_TRUE(tabShown(AdvancedTab));
}

TEST_F(WindowEngineering, TheFirePagesCodeDoesNotShowTheEngineeringTools)
{
    start(2);
    arrive();
    clickBar("Macro");
    click(QStringLiteral("Btn_OpenFirePage"));
    codes << QStringLiteral("TavelinQR");
    // Five double-clicks on the fire page's picture ask for the code and open the fire tools.
    for (int i = 0; i < 5; ++i)
        doubleClick(QStringLiteral("Img_Base_6"));
    ASSERT_TRUE(control(QStringLiteral("Btn_FireStart"))->isVisible());
    pressShortcut();
    ASSERT_EQ(window->currentPage(), 7);
    EXPECT_FALSE(tabShown(AdvancedTab));
    EXPECT_FALSE(tabShown(GunConfirmTab));
    for (const char* button : {"Btn_Default", "Btn_ImportBaseMacro", "Btn_ImportGunMacro", "Btn_PatchCode"})
        EXPECT_FALSE(control(QLatin1String(button))->isVisible()) << button;
    doubleClick(Logo); // the shared flag was set: this double-click clears it and asks nothing
    codes << EngineeringCode;
    for (int i = 0; i < 5; ++i)
        doubleClick(Logo);
    // After the clearing double-click, five more with the right code unlock the engineering tools.
    EXPECT_TRUE(tabShown(AdvancedTab));
}

// Opens the page over an image whose LED mode byte is chosen, to check which profile colour
// selectors are shown.
class WindowEngineeringProfileColours : public WindowEngineering {
protected:
    // The page over the default image with User byte 1 (image 165) = `modeByte`: 0x05 RGB, 0x41 sync LEDs.
    void openWithModeByte(std::uint8_t modeByte)
    {
        DeviceImage image = defaultImage();
        image[165] = modeByte;
        // The User section's checksum is rewritten after the edit.
        writeSectionChecksum(areaBytes(image, image::User));
        mouse.setStoredImage(image);
        openPage();
    }
    void expectProfileColoursShown(bool shown)
    {
        for (int profile = 1; profile <= 3; ++profile) {
            EXPECT_EQ(control(QStringLiteral("cb_Profile%1Color").arg(profile))->isVisible(), shown) << profile;
            EXPECT_EQ(control(QStringLiteral("lbl_Profile%1Color").arg(profile))->isVisible(), shown) << profile;
        }
        // The single profile colour selector is expected visible in both modes.
        EXPECT_TRUE(control(QStringLiteral("cb_ProfileColor"))->isVisible());
    }
};

TEST_F(WindowEngineeringProfileColours, AreHiddenForSyncLeds)
{
    openWithModeByte(0x41);
    expectProfileColoursShown(false);
}

TEST_F(WindowEngineeringProfileColours, AreShownForRgbLeds)
{
    openWithModeByte(0x05);
    expectProfileColoursShown(true);
}

TEST_F(WindowEngineering, UsbIdIsWrittenOnlyWhenFourDigitsAreTyped)
{
    openPage();
    EXPECT_EQ(fieldText(QStringLiteral("edt_VID")), QStringLiteral("1BCF"));
    typeOver(QStringLiteral("edt_VID"), QStringLiteral("1BC"));
    // The x is refused, so the field keeps three digits and nothing is written.
    typeKeys(QStringLiteral("edt_VID"), QStringLiteral("x"));
    EXPECT_EQ(fieldText(QStringLiteral("edt_VID")), QStringLiteral("1BC"));
    EXPECT_TRUE(mouse.sentReports().empty());
    typeKeys(QStringLiteral("edt_VID"), QStringLiteral("F"));
    // The fourth digit sends one live write of both ID bytes at image offset 0.
    EXPECT_EQ(mouse.sentReports(), (std::vector<FeatureReport>{liveWrite(0, 0x1B, 0xCF, 0, 2)}));
    EXPECT_EQ(mouse.storedImage()[0], 0x1B);
    EXPECT_EQ(mouse.storedImage()[1], 0xCF);
}

TEST_F(WindowEngineering, DeviceTextOfFiveCharactersClearsTheRest)
{
    openPage();
    typeOver(QStringLiteral("edt_USBDesc"), QStringLiteral("Mouse"));
    const std::vector<FeatureReport> sent = mouse.sentReports();
    // The 16-byte text at offset 111 goes out in pieces at 111, 114, 117, 120 and 123 (three bytes
    // each) and 126 (one byte): six writes for each of five keystrokes.
    ASSERT_EQ(sent.size(), 5u * 6u); // every keystroke sends the whole text
    const std::vector<FeatureReport> last(sent.end() - 6, sent.end());
    EXPECT_EQ(last, (std::vector<FeatureReport>{liveWrite(111, 'M', 'o', 'u', 3), liveWrite(114, 's', 'e', 0, 3),
                                                liveWrite(117, 0, 0, 0, 3), liveWrite(120, 0, 0, 0, 3),
                                                liveWrite(123, 0, 0, 0, 3), liveWrite(126, 0, 0, 0, 1)}));
    const auto stored = mouse.storedImage();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(stored.data()) + 111, 16),
              QByteArray("Mouse") + QByteArray(11, '\0'));
}

TEST_F(WindowEngineering, NumbersAreClampedInTheirFields)
{
    openPage();
    // 300 is above the one-byte field's maximum, so both the field and byte 484 hold 255.
    typeOver(QStringLiteral("edt_VendorID"), QStringLiteral("300"));
    EXPECT_EQ(fieldText(QStringLiteral("edt_VendorID")), QStringLiteral("255"));
    EXPECT_EQ(mouse.storedImage()[484], 255);
    unlock();
    showTab(AdvancedTab);
    mouse.clearFrames();
    // The hex field takes at most FF, so 1FF becomes FF at byte 31.
    typeOver(QStringLiteral("edt_MaxShut"), QStringLiteral("1FF"));
    EXPECT_EQ(fieldText(QStringLiteral("edt_MaxShut")), QStringLiteral("FF"));
    EXPECT_EQ(mouse.sentReports().back(), liveWrite(31, 0xFF));
    showTab(GunConfirmTab);
    mouse.clearFrames();
    // The signed field bottoms out at -128, stored as the byte 0x80.
    typeOver(QStringLiteral("edt_XOffset3"), QStringLiteral("-200"));
    EXPECT_EQ(fieldText(QStringLiteral("edt_XOffset3")), QStringLiteral("-128"));
    EXPECT_EQ(mouse.sentReports().back(), liveWrite(173, 0x80));
}

TEST_F(WindowEngineering, BreathingFieldsAreTheLightingModelsAndTheTypeNeedsTheUnlock)
{
    openPage();
    unlock();
    showTab(AdvancedTab);
    // 70000 is clamped to 65535, so both bytes 48 and 49 become 0xFF.
    typeOver(QStringLiteral("edt_Lower"), QStringLiteral("70000"));
    EXPECT_EQ(fieldText(QStringLiteral("edt_Lower")), QStringLiteral("65535"));
    EXPECT_EQ(mouse.storedImage()[48], 0xFF);
    EXPECT_EQ(mouse.storedImage()[49], 0xFF);
    EXPECT_TRUE(control(QStringLiteral("cb_LEDMode"))->isEnabled());
    // A double-click on the logo while unlocked locks again and disables the LED type selector.
    doubleClick(Logo);
    EXPECT_FALSE(control(QStringLiteral("cb_LEDMode"))->isEnabled());
}

TEST_F(WindowEngineering, DpiLevelsAreTheAdvancedPagesModel)
{
    openPage();
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    // Up picks the previous item, 5 levels; byte 43 gets 4, one less than the level count.
    QApplication::sendEvent(control(QStringLiteral("cb_CPISteps")), &up); // 6 levels -> 5
    ASSERT_FALSE(mouse.sentReports().empty());
    EXPECT_EQ(mouse.sentReports().front(), liveWrite(43, 4));
    // With five levels the sixth level's selector is disabled.
    EXPECT_FALSE(control(QStringLiteral("cb_CPI6"))->isEnabled());
    typeOver(QStringLiteral("edt_CPI4R"), QStringLiteral("300"));
    EXPECT_EQ(fieldText(QStringLiteral("edt_CPI4R")), QStringLiteral("255"));
    EXPECT_EQ(mouse.storedImage()[96], 255);

    // The advanced page shows the same model, so its sixth level is disabled as well.
    click(QStringLiteral("Btn_Adv_6"));
    ASSERT_EQ(window->currentPage(), 2);
    EXPECT_TRUE(control(QStringLiteral("Img_DPI5"))->isEnabled());
    EXPECT_FALSE(control(QStringLiteral("Img_DPI6"))->isEnabled()) << "the advanced page shows five levels";
}

TEST_F(WindowEngineering, OptionSelectorWritesItsByte)
{
    openPage();
    unlock();
    showTab(AdvancedTab);
    auto* selector = control<QComboBox>(QStringLiteral("cb_CPISet"));
    EXPECT_EQ(selector->currentIndex(), 0); // shipped byte 5 = FF: "800,1200,1600,2400"
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    // End picks the last option, and its byte F3 goes to byte 5 in one live write.
    QApplication::sendEvent(selector, &end);
    EXPECT_EQ(selector->currentText(), QStringLiteral("400,800,1600,2400"));
    EXPECT_EQ(mouse.sentReports(), (std::vector<FeatureReport>{liveWrite(5, 0xF3)}));
}

// The shipped mouse has RGB LEDs (package bit 1, LED initial values 10 E0); the smart-control type brings its own
// package bits and the LED initial values of that package.
TEST_F(WindowEngineering, ANewLedTypeWritesThePackageAndLedInitialValuesOfThatType)
{
    openPage();
    unlock();
    showTab(AdvancedTab);
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier); // the last item: smart-control LEDs
    QApplication::sendEvent(control(QStringLiteral("cb_LEDMode")), &end);
    const DeviceImage stored = mouse.storedImage();
    // Bytes 5 to 7 hold the package bits and bytes 40 and 41 the LED initial values named in the
    // comment above.
    EXPECT_EQ((std::array{stored[5], stored[6], stored[7], stored[40], stored[41]}),
              (std::array<std::uint8_t, 5>{0x3F, 0x7F, 0xCF, 0x06, 0x87}));
    // After several live writes the Vendor section's checksum still matches.
    EXPECT_TRUE(isSectionValid(areaBytes(stored, image::Vendor)));
}

// The page is the window's largest: once left it is let go of, and the next visit builds it again, unlocked as
// the user left it (the unlock lives on in the editor state).
TEST_F(WindowEngineering, LeftPageIsLetGoOfAndComesBackAsTheUserLeftIt)
{
    openPage();
    unlock();
    ASSERT_TRUE(tabShown(AdvancedTab));
    // The QPointer turns null once the page widget is deleted, which is what the poll below waits
    // for.
    const QPointer<QWidget> left = control(QStringLiteral("gbPage7"));
    ASSERT_TRUE(left);
    click(QStringLiteral("Btn_Adv_6"));
    ASSERT_EQ(window->currentPage(), 2);
    EXPECT_EQ(control(QStringLiteral("gbPage7")), nullptr) << "no longer part of the window";
    // Deletion may only finish once control returns to the event loop, so the test polls.
    EXPECT_TRUE(runUntil([&left] { return left.isNull(); })) << "deleted";

    // The rebuilt page comes back unlocked because the unlock is kept in the editor state.
    pressShortcut();
    ASSERT_EQ(window->currentPage(), 7);
    EXPECT_TRUE(tabShown(AdvancedTab));
    EXPECT_TRUE(tabShown(GunConfirmTab));
    EXPECT_TRUE(control(QStringLiteral("Btn_PatchCode"))->isVisible());
}

TEST_F(WindowEngineering, FireKeyChangedHereShowsOnTheAdvancedPageAndBack)
{
    openPage();
    typeOver(QStringLiteral("edt_Fire1Time"), QStringLiteral("100"));
    // 100 is stored high byte first: 0x00 at 487 and 0x64 at 488.
    EXPECT_EQ(mouse.storedImage()[487], 0x00);
    EXPECT_EQ(mouse.storedImage()[488], 100);
    click(QStringLiteral("Btn_Adv_6"));
    ASSERT_EQ(window->currentPage(), 2);
    EXPECT_NE(window->size(), QSize(1256, 680));
    EXPECT_EQ(fieldText(QStringLiteral("Edt_DelayTime1")), QStringLiteral("100"));

    // Selecting all makes the typed 250 replace the old value.
    control<QLineEdit>(QStringLiteral("Edt_DelayTime1"))->selectAll();
    typeKeys(QStringLiteral("Edt_DelayTime1"), QStringLiteral("250"));
    pressShortcut();
    ASSERT_EQ(window->currentPage(), 7);
    EXPECT_EQ(fieldText(QStringLiteral("edt_Fire1Time")), QStringLiteral("250"));
}

TEST_F(WindowEngineering, ReportRateChosenHereRestartsTheMouseAndShowsOnTheAdvancedPage)
{
    openPage();
    auto* rate = control<QComboBox>(QStringLiteral("cb_RepRate"));
    EXPECT_EQ(rate->currentText(), QStringLiteral("1000Hz"));
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    // Up moves from 1000Hz to the previous rate; byte 4 gets 0xAF and the mouse is restarted once.
    QApplication::sendEvent(rate, &up);
    ASSERT_FALSE(mouse.sentReports().empty());
    EXPECT_EQ(mouse.sentReports().front(), liveWrite(4, 0xAF));
    EXPECT_EQ(mouse.restartCount(), 1);
    clickBar("Adv");
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("rb_Rep3"))->isChecked());
}

TEST_F(WindowEngineering, DataMemoryIsReadAndWrittenByteByByte)
{
    openPage();
    unlock();
    showTab(AdvancedTab);
    EXPECT_EQ(fieldText(QStringLiteral("edt_XDataAddr")), QStringLiteral("7241"));
    typeOver(QStringLiteral("edt_XDataValue"), QStringLiteral("5a"));
    click(QStringLiteral("btn_XDataWrite"));
    typeOver(QStringLiteral("edt_XDataValue"), QString());
    click(QStringLiteral("btn_XDataRead"));
    EXPECT_EQ(fieldText(QStringLiteral("edt_XDataValue")), QStringLiteral("5A"));
    // The address 7241 travels as the bytes 0x72 and 0x41 in both the write and the read frame.
    EXPECT_EQ(mouse.sentReports(), (std::vector<FeatureReport>{{0x40, 0x01, 0x72, 0x41, 0x5A, 0, 0, 0},
                                                               {0x40, 0x02, 0x72, 0x41, 0x00, 0x01, 0, 0}}));
    mouse.clearFrames();
    // The change button writes three values to the addresses 7241, 7242 and 7243 in turn.
    click(QStringLiteral("btn_ChangeXData"));
    EXPECT_EQ(mouse.sentReports(), (std::vector<FeatureReport>{{0x40, 0x01, 0x72, 0x41, 0x01, 0, 0, 0},
                                                               {0x40, 0x01, 0x72, 0x42, 0x06, 0, 0, 0},
                                                               {0x40, 0x01, 0x72, 0x43, 0x01, 0, 0, 0}}));

    // A read the mouse does not answer shows nothing, and the window goes on.
    typeOver(QStringLiteral("edt_XDataValue"), QString());
    // The fake mouse answers no further fetches, so the read fails without any message.
    mouse.refuseFetchesAfter(0);
    click(QStringLiteral("btn_XDataRead"));
    EXPECT_EQ(fieldText(QStringLiteral("edt_XDataValue")), QString());
    EXPECT_FALSE(window->session().exchange().busy());
}

TEST_F(WindowEngineering, KeyGridAssignsThroughTheKeyMenuAndTheKeyPageShowsIt)
{
    openPage();
    const auto before = mouse.storedImage();
    // Profile 1's keys start at 192 with four bytes each, so office key 7 is at 192 + 24 = 216.
    const QByteArray middle(reinterpret_cast<const char*>(before.data()) + 192 + 4 * 6, 4); // office key 7
    chooseFromKeyMenu(QStringLiteral("btn_Key202"), QStringLiteral("Key_Middle"));
    const auto after = mouse.storedImage();
    // Profile 2's keys start at 241, so its second key is at 245 and now holds key 7's code.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(after.data()) + 241 + 4, 4), middle);
    EXPECT_EQ(control<QPushButton>(QStringLiteral("btn_Key202"))->text(), text(2, "Str212"));

    click(QStringLiteral("Btn_Switch_6"));
    ASSERT_EQ(window->currentPage(), 1);
    EXPECT_EQ(keyLabelCaptions().at(1), text(2, "Str212"));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(mouse.storedImage().data()) + 192, 4),
              QByteArray(reinterpret_cast<const char*>(before.data()) + 192, 4))
        << "the key page's own target is left alone";
}

TEST_F(WindowEngineering, OfficeModeKeepsItsLeftButtonAndComboSlotsGoLive)
{
    openPage();
    // Giving the office left button another key is refused with a message, and its caption stays
    // unchanged.
    chooseFromKeyMenu(QStringLiteral("btn_Key101"), QStringLiteral("Key_Right"));
    EXPECT_EQ(shownMessages, QStringList{text(2, "Str108")});
    EXPECT_EQ(control<QPushButton>(QStringLiteral("btn_Key101"))->text(), text(2, "Str210"));

    unlock();
    showTab(GunConfirmTab);
    mouse.clearFrames();
    // A combo slot chosen from the key menu is sent to the mouse at once as a four-byte live write
    // at offset 127.
    chooseFromKeyMenu(QStringLiteral("btn_ComboKey001"), QStringLiteral("Key_Right"));
    ASSERT_FALSE(mouse.sentReports().empty());
    EXPECT_EQ(mouse.sentReports().front()[1], 0x05);
    EXPECT_EQ(mouse.sentReports().front()[2], 0x01); // a four-byte live write
    EXPECT_EQ(mouse.sentReports().front()[3], 127);
    EXPECT_EQ(control<QPushButton>(QStringLiteral("btn_ComboKey001"))->text(), text(2, "Str211"));
}

TEST_F(WindowEngineering, UnlockedButtonsRunTheWholeImageOperations)
{
    openPage();
    unlock();
    typeOver(QStringLiteral("edt_USBDesc"), QStringLiteral("Mine"));
    // Restoring the defaults rewrites the whole image and restarts the mouse, so the typed text is
    // gone.
    click(QStringLiteral("Btn_Default"));
    EXPECT_EQ(mouse.restartCount(), 1);
    const auto restored = mouse.storedImage();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(restored.data()) + 111, 4), QByteArray("HID "))
        << "the built-in device text is back";

    TempDir dir;
    // A 100-byte file of ones is offered as the patch file.
    dir.write("short.bin", QByteArray(100, '\x01'));
    chooseFile(dir.path("short.bin"));
    // The page is opened again by the shortcut before the patch button is clicked.
    pressShortcut();
    ASSERT_EQ(window->currentPage(), 7);
    shownMessages.clear();
    mouse.clearFrames();
    click(QStringLiteral("Btn_PatchCode"));
    EXPECT_EQ(shownMessages.size(), 1) << "a file that is no patch file is refused in words";
    // The refused file neither restarts the mouse again nor sends anything.
    EXPECT_EQ(mouse.restartCount(), 1);
    EXPECT_TRUE(mouse.sentReports().empty());
}

} // namespace
} // namespace vkm::test
