/*
 * Works the fire page's recording editor: openEditor unlocks it with five double clicks and the
 * right access code, then selects record 1, whose events show as rows in LB_FireMacro. Recording,
 * inserting and deleting change the record held in the session state; nothing reaches the mouse
 * before Confirm. A record holds at most 30 bytes with its end code, so a recording or insert that
 * would pass that is stopped with the length message. Renames go through a separate Form3 dialog,
 * and the last test checks the unlocked parts lie apart and inside their boxes.
 */
#include "fire_page_fixture.h"

#include <QComboBox>
#include <QWindow>

namespace vkm::test {
namespace {

class FireEditorTest : public FirePageTest {
protected:
    // The fire page of `image`, its recording editor unlocked and record 1 shown.
    void openEditor(const DeviceImage& image = defaultImage())
    {
        // The image is set before opening so the page shows its records; the code answer must be
        // in place before the fifth double click asks.
        mouse.setStoredImage(image);
        openFromMacroPage();
        accessCode::setAnswerer([] { return QStringLiteral("TavelinQR"); });
        doubleClickBackground(5);
        ASSERT_TRUE(control("LB_FireMacroName")->isVisible());
        // Selecting record 1 fills the row list.
        clickListItem(names(), 0, Qt::LeftButton);
    }

    QListWidget* names() { return control<QListWidget>("LB_FireMacroName"); }
    QListWidget* rows() { return control<QListWidget>("LB_FireMacro"); }
    // Reads the session's copy, so edits show here before any Confirm.
    const FireRecord& record(int n) { return window->session().state().fireMacros.records[std::size_t(n)]; }

    // A left-button press or release given to the window, as the window system delivers it.
    void leftButton(bool press)
    {
        // A point inside the window; the event goes to the window handle rather than a widget, the
        // path real clicks take, and a release reports no buttons held.
        const QPointF at(600, 560);
        QMouseEvent event(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at, at,
                          window->mapToGlobal(at), Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(window->windowHandle(), &event);
    }

    // The row panel's command `command` on row `row`.
    void onRow(int row, const char* command)
    {
        // A right click on the row opens the panel whose command is then clicked.
        clickListItem(rows(), row, Qt::RightButton);
        click(QLatin1String(command));
    }

    // The shipped image with record 1 holding `values`, zero after them.
    static DeviceImage withFirstRecord(std::initializer_list<std::uint8_t> values)
    {
        DeviceImage image = defaultImage();
        const FireRecord r = bytes(values);
        // Bytes go in at record 1's offset, overwriting the shipped record.
        std::copy(r.begin(), r.end(), image.begin() + long(recordOffset(0)));
        return image;
    }

    static FireRecord bytes(std::initializer_list<std::uint8_t> values)
    {
        // Value-initialised, so every byte not given stays zero.
        FireRecord r{};
        std::copy(values.begin(), values.end(), r.begin());
        return r;
    }
};

TEST_F(FireEditorTest, EveryFifthDoubleClickAsksForTheCodeAndTheNextHidesTheEditorAgain)
{
    openFromMacroPage();
    int asked = 0;
    QString answer = QStringLiteral("wrong");
    accessCode::setAnswerer([&] {
        ++asked;
        return std::optional<QString>(answer);
    });
    // Four double clicks ask nothing; the fifth asks, and a wrong answer leaves the editor hidden.
    doubleClickBackground(4);
    EXPECT_EQ(asked, 0);
    doubleClickBackground(1);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(control("Btn_FireStart")->isVisible());
    answer = QStringLiteral("TavelinQR");
    // Five more ask a second time, and the right code shows every editor part.
    doubleClickBackground(5);
    EXPECT_EQ(asked, 2);
    for (const char* name :
         {"Btn_FireStart", "Img_FireStart", "LB_FireMacroName", "LB_FireMacro", "GB_FireDelay", "Img_FireDelay"})
        EXPECT_TRUE(control(QLatin1String(name))->isVisible()) << name;
    // The name list holds ten entries, the tenth being Macro10.
    EXPECT_EQ(control<QListWidget>("LB_FireMacroName")->item(9)->text(), "Macro10");
    // One double click after unlocking hides the editor again.
    doubleClickBackground(1);
    EXPECT_FALSE(control("LB_FireMacroName")->isVisible());
}

TEST_F(FireEditorTest, ARecordShowsOneRowPerEvent)
{
    openEditor();
    // Shipped record 1 gives eight rows; row 3 is its move and row 4 its 50 ms delay.
    ASSERT_EQ(rows()->count(), 8);
    EXPECT_EQ(rows()->item(3)->text(), "X: 0  Y: 5");
    EXPECT_EQ(rows()->item(4)->text(), "50 ms");
}

TEST_F(FireEditorTest, ARecordedClickWithTheDefaultDelayBecomesTheRecordAndConfirmWritesIt)
{
    openEditor();
    // With the default-delay option on and 120 typed, the delay recorded between press and release
    // is 120 ms.
    click(QStringLiteral("IB_FireDelayTime"));
    typeOver(QStringLiteral("Edt_FireDelay"), QStringLiteral("120"));
    // Recording disables the name list; the second Start stops it and enables the list again.
    click(QStringLiteral("Btn_FireStart"));
    EXPECT_FALSE(names()->isEnabled());
    leftButton(true);
    leftButton(false);
    click(QStringLiteral("Btn_FireStart"));
    EXPECT_TRUE(names()->isEnabled());
    ASSERT_EQ(rows()->count(), 3);
    EXPECT_EQ(rows()->item(1)->text(), "120 ms");
    // Press A1, delay FE 00 78 (0x78 = 120), release 21, end 00: three rows, the end code having
    // none.
    EXPECT_EQ(record(0), bytes({0xA1, 0xFE, 0x00, 0x78, 0x21, 0x00}));
    // Recording changes only the session; nothing is sent until Confirm.
    EXPECT_TRUE(sentFrames().empty());

    click(QStringLiteral("Btn_FireConfirm"));
    const DeviceImage stored = mouse.storedImage();
    EXPECT_TRUE(std::equal(record(0).begin(), record(0).end(), stored.begin() + long(recordOffset(0))));
}

TEST_F(FireEditorTest, ARecordingThatWouldOutgrowTheRecordStopsWithTheLengthMessage)
{
    openEditor();
    click(QStringLiteral("IB_FireDelayTime"));
    click(QStringLiteral("Btn_FireStart"));
    for (int i = 0; i < 6; ++i) {
        leftButton(true);
        leftButton(false);
    }
    // Six clicks are given, but the recording ends by itself once the record is full.
    ASSERT_TRUE(runUntil([this] { return names()->isEnabled(); })); // stopped by itself
    EXPECT_EQ(shownMessages, QStringList{text(2, "Str103")});
    // Four clicks with a 50 ms delay before every event after the first: 29 bytes and the end code.
    EXPECT_EQ(rows()->count(), 4 * 2 + 7);
    // Four clicks give 8 one-byte events and 7 three-byte delays: 8 + 21 = 29 bytes, 30 with the
    // end code, and 15 rows.
    EXPECT_EQ(window->session().state().fireMacros.lengths[0], 30);
    // Byte 28 is the last release, byte 29 the end code.
    EXPECT_EQ(record(0)[28], 0x21);
    EXPECT_EQ(record(0)[29], 0x00);
}

TEST_F(FireEditorTest, AnInsertedMoveAddsThreeBytesAndOneThatNoLongerFitsIsRefused)
{
    // Just a press and a release: two rows, 3 bytes with the end code.
    openEditor(withFirstRecord({0xA1, 0x21}));
    ASSERT_EQ(rows()->count(), 2);
    onRow(0, "Btn_FireInsert");
    ASSERT_TRUE(control("Gb_InsertFire")->isVisible());
    EXPECT_FALSE(names()->isEnabled());
    // Index 3 inserts an X/Y move after the chosen row and shows the axis fields.
    control<QComboBox>("CB_InsertFire")->setCurrentIndex(3); // X/Y after
    EXPECT_TRUE(control("edt_FireXAxisValue")->isVisible());
    typeOver(QStringLiteral("edt_FireXAxisValue"), QStringLiteral("-5"));
    typeOver(QStringLiteral("edt_FireYAxisValue"), QStringLiteral("-7"));
    click(QStringLiteral("Btn_FireOK"));
    // The inserted row becomes current.
    EXPECT_EQ(rows()->currentRow(), 1);
    // A move is 04 then X and Y as signed bytes: -5 is FB, -7 is F9, and the length goes from 3 to
    // 6.
    EXPECT_EQ(record(0), bytes({0xA1, 0x04, 0xFB, 0xF9, 0x21, 0x00}));
    EXPECT_EQ(window->session().state().fireMacros.lengths[0], 6);

    for (int i = 0; i < 8; ++i) { // 8 more moves: 30 bytes with the end code
        onRow(0, "Btn_FireInsert");
        control<QComboBox>("CB_InsertFire")->setCurrentIndex(2);
        click(QStringLiteral("Btn_FireOK"));
    }
    ASSERT_TRUE(shownMessages.isEmpty());
    const FireRecord full = record(0);
    // A ninth move would need 33 bytes, so it is refused; the record and its 11 rows (press, nine
    // moves, release) stay.
    onRow(0, "Btn_FireInsert");
    control<QComboBox>("CB_InsertFire")->setCurrentIndex(2);
    click(QStringLiteral("Btn_FireOK"));
    EXPECT_EQ(shownMessages, QStringList{text(2, "Str103")});
    EXPECT_EQ(record(0), full);
    EXPECT_EQ(rows()->count(), 11);
}

TEST_F(FireEditorTest, DeletingAPressWithoutItsReleaseIsShownAsAnErrorAndRemovesNothing)
{
    // Press, 40 ms delay, FD 00 and a move, with no release.
    openEditor(withFirstRecord({0xA1, 0xFE, 0x00, 0x28, 0xFD, 0x00, 0x04, 0x00, 0x05})); // no release
    const FireRecord before = record(0);
    const int rowsBefore = rows()->count();
    // Deleting a press whose release is missing shows the error and leaves record and rows as they
    // were.
    onRow(0, "Btn_FireDel");
    EXPECT_EQ(shownMessages, QStringList{"Macro Content Error"});
    EXPECT_EQ(record(0), before);
    EXPECT_EQ(rows()->count(), rowsBefore);

    // Deleting row 1 drops its three delay bytes, so FD moves up to byte 1 and one row goes.
    onRow(1, "Btn_FireDel"); // the 40 ms delay goes alone
    EXPECT_EQ(rows()->count(), rowsBefore - 1);
    EXPECT_EQ(record(0)[1], 0xFD);
}

class FireRenameTest : public FirePageTest {
protected:
    // Opens the rename dialog from the name list's right-click panel, types the name and confirms,
    // waiting for Form3 to appear and then to go.
    void rename(int row, const QString& name)
    {
        clickListItem(control<QListWidget>("LB_FireMacroName"), row, Qt::RightButton);
        click(QStringLiteral("Btn_NewFireName"));
        // The dialog appears after the click returns, so the test waits for it.
        ASSERT_TRUE(runUntil([this] { return control(QStringLiteral("Form3")) != nullptr; }));
        auto* field = control(QStringLiteral("Form3"))->findChild<QLineEdit*>(QStringLiteral("Edt_MacroName"));
        ASSERT_TRUE(field);
        field->setText(name);
        click(QStringLiteral("IB_Confirm"));
        runUntil([this] { return control(QStringLiteral("Form3")) == nullptr; });
    }
};

TEST_F(FireRenameTest, ARenameTakesANewNameAndRefusesOneAlreadyListed)
{
    openFromMacroPage();
    accessCode::setAnswerer([] { return QStringLiteral("TavelinQR"); });
    doubleClickBackground(5);
    // A name not yet listed is taken.
    rename(2, QStringLiteral("Gun"));
    auto* names = control<QListWidget>("LB_FireMacroName");
    EXPECT_EQ(names->item(2)->text(), "Gun");
    const NameField& field = window->session().state().fireMacros.names[2];
    // The stored field holds the letters from byte 1 on, with zero after them, as byte 6 shows.
    EXPECT_EQ(field[1], 'G');
    EXPECT_EQ(field[6], 0);
    // Macro1 is already listed, so the rename is refused with a message and row 3 keeps Macro4.
    rename(3, QStringLiteral("Macro1"));
    EXPECT_EQ(shownMessages, QStringList{text(2, "Str106")});
    EXPECT_EQ(names->item(3)->text(), "Macro4");
}

TEST_F(FireEditorTest, TheUnlockedEditorKeepsItsPartsApartAndInsideTheirBoxes)
{
    const int titleBarBottom = 66; // the window's title bar, with its mark, ends at this row of the window
    const int border = 4;          // the drawn border of a box, kept free of what it holds
    const char* parts[] = {"LB_FireMacroName", "LB_FireMacro", "Img_FireStart", "GB_FireDelay"};
    // Rectangles in window coordinates, empty for a missing part, so parts on different panels can
    // be compared.
    const auto inWindow = [this](const char* name) {
        QWidget* widget = control(QLatin1String(name));
        return widget ? QRect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size()) : QRect();
    };
    // The window is dropped and the mouse unplugged after each set, so the next starts fresh with
    // the shipped image.
    for (int set : {1, 2}) {
        mouse.setStoredImage(defaultImage());
        openFromMacroPage(set);
        accessCode::setAnswerer([] { return QStringLiteral("TavelinQR"); });
        doubleClickBackground(5);
        ASSERT_TRUE(names()->isVisible());
        for (const char* part : parts) {
            SCOPED_TRACE(testing::Message() << "set " << set << ", " << part);
            ASSERT_TRUE(control(QLatin1String(part)) && control(QLatin1String(part))->isVisible());
            EXPECT_GT(inWindow(part).top(), titleBarBottom) << "below the title bar and its mark";
            for (const char* other : parts) {
                if (other != part) {
                    // Comparing pointers suffices, since both loops walk the same array.
                    EXPECT_FALSE(inWindow(part).intersects(inWindow(other))) << "clear of " << other;
                }
            }
        }
        // The box is shrunk by its border on every side before the delay field must fit inside.
        const QRect box = inWindow("GB_FireDelay").adjusted(border, border, -border, -border);
        EXPECT_TRUE(box.contains(inWindow("Edt_FireDelay"))) << "set " << set << ": the delay field inside its box";
        EXPECT_FALSE(inWindow("IB_FireDelayTime").intersects(inWindow("Edt_FireDelay")))
            << "set " << set << ": the field beside its option's caption";
        window.reset();
        mouse.unplug();
    }
}

} // namespace
} // namespace vkm::test
