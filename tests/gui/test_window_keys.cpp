/*
 * Checks that key, profile-file, restore and patch commands on the window reach the mouse as the
 * expected frames and stored image bytes. Each test starts the window, lets it read the mouse,
 * clears the recorded frames just before the command under test, and then inspects sentFrames(),
 * mouse.storedImage() or the shown messages. storedCode reads a key's four bytes out of the stored
 * image. expectProfileCommit checks the frame sequence a key-menu choice produces.
 * storedProfilesValid checks every profile section's checksum. The TempDir member gives each test
 * its own folder for the files it saves and loads.
 */
#include "window_fixture.h"

#include "gui/assembly_key_dialog.h"
#include "gui/key_menu_widget.h"
#include "image/image_copies.h"
#include "image/key_codes.h"
#include "image/section_checksum.h"
#include "macros/macro_name.h"
#include "macros/onboard_macro_edit.h"
#include "macros/onboard_macro_table.h"
#include "shell/key_menu.h"
#include "support/temp_dir.h"

#include <QCheckBox>
#include <QListWidget>

namespace vkm::test {
namespace {

class WindowKeys : public WindowTest {
protected:
    // Wraps chooseFromKeyMenu for entries named by a C string; keys are numbered from 1, so key 5
    // is the fifth label.
    void choose(int key, const char* entry) { chooseFromKeyMenu(key, QLatin1String(entry)); }

    // The profile commit: 147 bytes to the stored image at 192, the live User section read back, and its
    // first byte written as 0x0F and then as read.
    void expectProfileCommit(std::uint8_t userByte0)
    {
        // The exact count, 1 + 21 + 1 + 2 = 25 frames, is asserted first, so a missing or extra
        // frame stops the helper before the indexing below reads past the end.
        const std::vector<FeatureReport> sent = sentFrames();
        ASSERT_EQ(sent.size(), 1u + 21u + 1u + 2u);
        EXPECT_EQ(sent[0], (FeatureReport{0x40, 0x07, 0x00, 0xC0, 0x00, 0x93, 0x00, 0x00}));
        for (int i = 1; i <= 21; ++i)
            EXPECT_EQ(sent[i][0], 0x41) << i;
        EXPECT_EQ(sent[22], (FeatureReport{0x40, 0x06, 0x00, 0xA4, 0x00, 0x1C, 0x00, 0x00}));
        EXPECT_EQ(sent[23], (FeatureReport{0x40, 0x05, 0x00, 0xA4, 0x0F, 0x00, 0x00, 0x01}));
        // The second byte-0 write repeats the value read back: 0x00 for the Main mode and 0x01 for
        // Switch in the cases below.
        EXPECT_EQ(sent[24], (FeatureReport{0x40, 0x05, 0x00, 0xA4, userByte0, 0x00, 0x00, 0x01}));
    }

    QString storedCode(int profile, int key)
    {
        const auto image = mouse.storedImage();
        // Each key takes four bytes from its profile's offset, so key 5 starts 4 * 4 = 16 bytes
        // in.
        const std::size_t at = image::Profiles[std::size_t(profile)].offset + 4 * std::size_t(key - 1);
        return keyCodeText({image[at], image[at + 1], image[at + 2], image[at + 3]});
    }

    // True only when every profile section in the stored image passes its checksum, so a commit
    // that changed a profile also rewrote that profile's sum.
    bool storedProfilesValid()
    {
        const DeviceImage image = mouse.storedImage();
        for (const ImageArea& area : image::Profiles)
            if (!isSectionValid(areaBytes(image, area)))
                return false;
        return true;
    }

    // A separate folder per test for the files it writes and reads back.
    TempDir dir;
};

TEST_F(WindowKeys, MenuChoiceOnEachProfileReachesTheMouse)
{
    start();
    arrive();
    // The code behind menu tag 902 is taken from the state before any change, so it can be
    // compared after the Middle choice.
    const QString middle = keyCodeOfMenuTag(902, window->session().state());
    struct Case {
        const char* modeButton;
        int profile;
        std::uint8_t liveUserByte0;
    };
    // The third mode's button is hidden in every shipped layout.
    const Case cases[] = {{"Main", 0, 0x00}, {"Switch", 1, 0x01}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        clickBar(c.modeButton);
        // Frames from the start and the mode switch are dropped, so expectProfileCommit sees only
        // the commit.
        mouse.clearFrames();
        choose(5, "Key_Middle");
        expectProfileCommit(c.liveUserByte0);
        EXPECT_EQ(storedCode(c.profile, 5), middle);
        // Captions count from 0, so index 4 is key 5.
        EXPECT_EQ(keyLabelCaptions().at(4), text(2, "Str212"));
        EXPECT_TRUE(storedProfilesValid());
        EXPECT_FALSE(control(QStringLiteral("Pnl_Main"))->isVisible());
    }
    EXPECT_TRUE(shownMessages.isEmpty());
}

TEST_F(WindowKeys, TheLastLeftButtonIsKept)
{
    start();
    arrive();
    mouse.clearFrames();
    choose(1, "Key_Right"); // office mode has one left button, on key 1
    // Refused: one message, no frame sent, and key 1 keeps its stored code and its caption.
    EXPECT_EQ(shownMessages, QStringList{text(2, "Str108")});
    EXPECT_TRUE(mouse.frames().empty());
    EXPECT_EQ(storedCode(0, 1), "01010000");
    EXPECT_EQ(keyLabelCaptions().at(0), text(2, "Str210"));

    shownMessages.clear();
    clickBar("Switch"); // game mode has no left button at all: it accepts changes
    mouse.clearFrames();
    choose(1, "Key_Right");
    EXPECT_TRUE(shownMessages.isEmpty());
    // In game mode the same choice goes through, and key 1 now holds the code of menu tag 901.
    EXPECT_EQ(storedCode(1, 1), keyCodeOfMenuTag(901, window->session().state()));
}

TEST_F(WindowKeys, AssemblyKeyCombinationIsStored)
{
    start();
    arrive();
    chooseFromKeyMenu(3, QStringLiteral("Key_Assembly"));
    auto* dialog = window->findChild<AssemblyKeyDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(overlaysShown()) << "the key page is covered while the dialog is open";
    dialog->findChild<QCheckBox*>(QStringLiteral("CB_Ctrl"))->setChecked(true);
    // Key code 0x41 with no further modifiers; Ctrl comes from the checked box.
    dialog->pressKey(0x41, {}); // A
    // Frames are cleared only after the dialog is filled in, so the check below sees just those
    // sent by the confirm.
    mouse.clearFrames();
    // The confirm control is a CaptionLabel, so its clicked signal is emitted directly instead of
    // sending a mouse event.
    emit dialog->findChild<CaptionLabel*>(QStringLiteral("IB_Confirm"))->clicked();
    EXPECT_EQ(storedCode(0, 3), "02010400");
    EXPECT_EQ(keyLabelCaptions().at(2), "Ctrl+A");
    EXPECT_FALSE(sentFrames().empty());
}

TEST_F(WindowKeys, OnboardMacroIsBoundToAButton)
{
    AppState helper;
    helper.mouseMemoryType = MemoryType::I2C;
    const std::uint8_t stream[] = {0x84, 0x04, 0x04, 0x00}; // any short stream ending with the end code
    // The helper state with I2C memory is used only to build the macro area bytes that the next
    // lines copy.
    ASSERT_EQ(addOnboardMacro(helper, helper.onboardMacros, encodeName(QStringLiteral("Combo")), stream),
              AddMacroOutcome::Added);
    auto image = defaultImage();
    // The macro area goes into the shipped image at offset 496, and the window must then list
    // "Combo" after reading it.
    std::copy(helper.copies.macroArea.begin(), helper.copies.macroArea.end(), image.begin() + 496);
    mouse.setStoredImage(image);
    start();
    arrive();
    ASSERT_EQ(macroNames(window->session().state().onboardMacros), QStringList{"Combo"});
    click(QStringLiteral("Key4"));
    hover(QStringLiteral("Key_Macro"));
    auto* chooser = control<QListWidget>(QStringLiteral("LB_Name"));
    ASSERT_TRUE(chooser->isVisible());
    const QPoint item = chooser->visualItemRect(chooser->item(0)).center();
    // A press and a release at the item's centre, sent to the viewport, act as a real click on the
    // list entry.
    QMouseEvent press(QEvent::MouseButtonPress, item, chooser->viewport()->mapToGlobal(item), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(chooser->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, item, chooser->viewport()->mapToGlobal(item), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chooser->viewport(), &release);
    // Only the first two characters of key 4's stored code are checked.
    EXPECT_EQ(storedCode(0, 4).left(2), "10");
    EXPECT_EQ(keyLabelCaptions().at(3), "Combo");
}

TEST_F(WindowKeys, RestoringADefaultImageRestartsAndReadsBack)
{
    auto changed = defaultImage();
    // One byte differs from the shipped image, so the restore has something to undo.
    changed[1000] = 0x55;
    mouse.setStoredImage(changed);
    start();
    arrive();
    // Confirm1 is the bar's reset button, which writes the shipped image back.
    clickBar("Confirm1");
    EXPECT_EQ(mouse.storedImage(), defaultImage());
    // After one restart the window must be usable again: no overlay, writes not suppressed, the
    // monitor running, and the image read back.
    EXPECT_EQ(mouse.restartCount(), 1);
    EXPECT_FALSE(overlaysShown());
    EXPECT_FALSE(window->session().state().writeSuppressed);
    EXPECT_TRUE(window->session().monitor().isRunning());
    EXPECT_EQ(window->session().state().image, defaultImage()) << "read back from the restarted mouse";
}

TEST_F(WindowKeys, SaveThenLoadAProfileFile)
{
    auto mine = defaultImage();
    mine[900] = 0x42;
    mouse.setStoredImage(mine);
    start();
    arrive();
    // The chosen path has no extension, and the saved file is expected under the same name with
    // .bin added.
    chooseFile(dir.path("mine"));
    clickBar("Save");
    // The file holds the whole 2048-byte stored image, byte for byte.
    EXPECT_EQ(dir.read("mine.bin"), QByteArray(reinterpret_cast<const char*>(mine.data()), 2048));

    // The mouse is put back to the shipped image first, so only the load can bring byte 900 back.
    mouse.setStoredImage(defaultImage());
    chooseFile(dir.path("mine.bin"));
    clickBar("Load");
    EXPECT_EQ(mouse.storedImage(), mine);
    EXPECT_EQ(mouse.restartCount(), 1);
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join('|').toStdString();
}

TEST_F(WindowKeys, FileWithAWrongMarkerIsRefused)
{
    start();
    arrive();
    auto unmarked = defaultImage();
    // Byte 495, just before the macro area at 496, is cleared so the file's marker no longer
    // matches.
    unmarked[495] = 0x00;
    const QString file = dir.write("bad.bin", QByteArray(reinterpret_cast<const char*>(unmarked.data()), 2048));
    chooseFile(file);
    mouse.clearFrames();
    clickBar("Load");
    // Refused before anything reaches the mouse: no frame and no restart.
    EXPECT_EQ(shownMessages, QStringList{"Loading .bin is error!"});
    EXPECT_TRUE(mouse.frames().empty());
    EXPECT_EQ(mouse.restartCount(), 0);
    EXPECT_FALSE(overlaysShown());
}

TEST_F(WindowKeys, PatchCodeIsProgrammedWithARebuiltHeader)
{
    start(3); // the set whose layout shows the update page's button
    arrive();
    // 16 header bytes and 512 payload bytes, all 0xFF to begin with.
    QByteArray patch(16 + 512, char(0xFF));
    patch[0] = 0x77; // a header byte that is rebuilt
    patch[8] = 0x12; // one that is carried
    for (int i = 0; i < 100; ++i)
        patch[16 + i] = char(i);
    const QString file = dir.write("patch.bin", patch);
    chooseFile(file);
    clickBar("Update");
    click(QStringLiteral("Btn_LoadBIN"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("lbl_LoadBIN"))->text(), file);
    click(QStringLiteral("Btn_Program"));
    const auto stored = mouse.storedImage();
    // Worked through: payload bytes 0 to 99 add up to 4950, and the other 412 bytes add 412 * 255
    // = 105060, so sum is 110010. Its low 16 bits are 0xADBA, and XOR with 0x015A gives a checksum
    // of 0xACE0.
    unsigned sum = 0;
    for (int i = 0; i < 512; ++i)
        sum += std::uint8_t(patch[16 + i]);
    const unsigned checksum = (sum & 0xFFFF) ^ 0x015A;
    // The expected header: fixed bytes, then the checksum's high and low bytes, then patch byte 8
    // (0x12) carried over as the ninth byte.
    const std::uint8_t header[] = {
        0x04, 0x00, 0x02, 0x00, 0x00, 0x1A, std::uint8_t(checksum >> 8), std::uint8_t(checksum & 0xFF), 0x12};
    // The rebuilt header lands at image offset 1008 and the payload at 1024.
    EXPECT_TRUE(std::equal(std::begin(header), std::end(header), stored.begin() + 1008));
    EXPECT_TRUE(std::equal(patch.begin() + 16, patch.end(), stored.begin() + 1024,
                           [](char a, std::uint8_t b) { return std::uint8_t(a) == b; }));
    EXPECT_EQ(mouse.restartCount(), 1);
}

TEST_F(WindowKeys, UpdateWithoutAChosenFileSaysSoAndWritesNothing)
{
    start(3);
    arrive();
    const QString file = dir.write("patch.bin", QByteArray(16 + 512, char(0x11)));
    // The file is offered to the dialog but Btn_LoadBIN is not clicked, so Program finds no chosen
    // file.
    chooseFile(file);
    const QStringList chooseFirst{text(3, "Str856")};
    clickBar("Update");
    mouse.clearFrames();
    click(QStringLiteral("Btn_Program"));
    EXPECT_EQ(shownMessages, chooseFirst) << "no file was chosen";
    // A file chosen and then forgotten by leaving the page counts as none.
    click(QStringLiteral("Btn_LoadBIN"));
    // Leaving for the Macro page and coming back drops the file chosen with Btn_LoadBIN.
    clickBar("Macro");
    clickBar("Update");
    shownMessages.clear();
    click(QStringLiteral("Btn_Program"));
    EXPECT_EQ(shownMessages, chooseFirst) << "the chosen file was forgotten with the page";
    EXPECT_TRUE(mouse.frames().empty());
    EXPECT_EQ(mouse.restartCount(), 0);
}

} // namespace
} // namespace vkm::test
