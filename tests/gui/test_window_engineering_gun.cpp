/*
 * Drives the engineering page's Gun Confirm tab with widget events and checks three things: the
 * emulated mouse's stored image, the reports it was sent and the fire script file on disk. Every
 * test that calls openGunTab starts with no script file, an unlocked page and no recorded frames,
 * so later checks on reports see only what the test caused. Script codes added on this tab are
 * saved to the file and offered by the Operator tab's key menu. The tab's combo and profile
 * settings rewrite key codes already stored in the image.
 */
#include "engineering_fixture.h"

#include "fire/fire_script_file.h"

#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

namespace vkm::test {
namespace {

// The "Gun Confirm" tab of the unlocked engineering page over the default image.
class WindowEngineeringGun : public WindowEngineering {
protected:
    // The file is removed before the page opens, so the page finds no scripts and the list starts
    // empty. Frames are cleared last, so the writes made while opening never show in sentReports.
    void openGunTab()
    {
        QFile::remove(fireScriptFilePath());
        openPage();
        unlock();
        showTab(GunConfirmTab);
        mouse.clearFrames();
    }

    // Delivers one key press straight to the named control. On a combo box, Up and Down move one
    // item, and Home and End jump to the first and last item, as Qt's combo box handles those
    // keys.
    void pressKey(const QString& name, Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(control(name), &press);
    }

    QListWidget* scriptList() { return control<QListWidget>(QStringLiteral("LB_ScriptName")); }
    // Collects the item texts row by row in display order. An empty list gives an empty
    // QStringList.
    QStringList listed()
    {
        QStringList items;
        for (int row = 0; row < scriptList()->count(); ++row)
            items << scriptList()->item(row)->text();
        return items;
    }
    // Returns the marker text when the file cannot be opened, so a missing file fails the
    // comparisons with a readable value instead of matching empty bytes.
    static QByteArray scriptFile()
    {
        QFile file(fireScriptFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }
    // Copies length bytes from a snapshot of the stored image, starting at offset. Nothing here
    // checks that offset plus length stays inside the image.
    QByteArray storedBytes(std::size_t offset, int length)
    {
        const auto image = mouse.storedImage();
        return QByteArray(reinterpret_cast<const char*>(image.data()) + offset, length);
    }
};

// The grid's key menu offers the scripts of the list (nothing while the list is empty); a script chosen for a
// key is stored for it without the left-button rule, so even the office mode's only left button takes one.
TEST_F(WindowEngineeringGun, AScriptOfTheListIsGivenToAGridKeyThroughTheKeyMenu)
{
    openGunTab();
    showTab(OperatorTab);
    click(QStringLiteral("btn_Key101"));
    hover(QStringLiteral("Key_TLFireMacro"));
    auto* chooser = control<QListWidget>(QStringLiteral("LB_Script"));
    EXPECT_FALSE(chooser->isVisible()) << "no scripts, no list";

    showTab(GunConfirmTab);
    click(QStringLiteral("btn_AddScript"));
    click(QStringLiteral("btn_AddScript"));
    // After two adds, codes[1] is the second script. Its eight characters are the hex of the four
    // bytes that key 1 should store later.
    const QString second = window->session().state().fireScripts.codes[1];
    ASSERT_EQ(second.size(), 8);
    showTab(OperatorTab);
    click(QStringLiteral("btn_Key101"));
    hover(QStringLiteral("Key_TLFireMacro"));
    ASSERT_TRUE(chooser->isVisible());
    ASSERT_EQ(chooser->count(), 2);
    // Clicks the second item with a press and a release at its centre on the viewport, which is
    // the widget that receives mouse events in a list view.
    const QPoint item = chooser->visualItemRect(chooser->item(1)).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, item, chooser->viewport()->mapToGlobal(item), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(chooser->viewport(), &event);
    }
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join('|').toStdString();
    // Reads the four bytes at 192 as upper-case hex, so the code's text must be exactly the hex of
    // the key's stored code.
    EXPECT_EQ(storedBytes(192, 4).toHex().toUpper(), second.toLatin1()) << "office key 1";
    EXPECT_EQ(control<QPushButton>(QStringLiteral("btn_Key101"))->text(), QStringLiteral("Fire Macro2"));
}

TEST_F(WindowEngineeringGun, ScriptCodesAreAddedUpToTenAndDeletedDownToAnEmptyFile)
{
    openGunTab();
    pressKey(QStringLiteral("cb_SOSLB"), Qt::Key_End);          // keep the left key: "Enable"
    pressKey(QStringLiteral("cb_SOSStartIndex"), Qt::Key_Down); // from record 2
    pressKey(QStringLiteral("cb_SOSNumber"), Qt::Key_End);      // ten records
    click(QStringLiteral("btn_AddScript"));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Fire Macro1")});
    // The file always holds 40 bytes, room for ten four-byte records. A single code is followed by
    // 36 zero bytes.
    EXPECT_EQ(scriptFile(), QByteArray::fromHex("0B110A00") + QByteArray(36, '\0'));

    // Ten more clicks try to reach eleven codes. The last record equals the first because the
    // settings did not change between adds.
    for (int more = 0; more < 10; ++more)
        click(QStringLiteral("btn_AddScript"));
    ASSERT_EQ(listed().size(), 10) << "an eleventh code is not added";
    EXPECT_EQ(listed().back(), QStringLiteral("Fire Macro10"));
    EXPECT_EQ(scriptFile().size(), 40);
    EXPECT_EQ(scriptFile().right(4), QByteArray::fromHex("0B110A00"));
    EXPECT_TRUE(mouse.sentReports().empty()) << "the script list is a file of the computer only";

    // Choosing a code shows the choices it was built from.
    pressKey(QStringLiteral("cb_SOSLB"), Qt::Key_Home);
    // The Home press just above moved cb_SOSLB to index 0. Selecting the first code sets it back
    // to 1, the index End gave it (two items), and sets cb_SOSNumber back to 9, its last of ten.
    pressKey(QStringLiteral("LB_ScriptName"), Qt::Key_Home);
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cb_SOSLB"))->currentIndex(), 1);
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cb_SOSNumber"))->currentIndex(), 9);

    click(QStringLiteral("btn_DelScript"));
    EXPECT_EQ(listed().size(), 9);
    EXPECT_EQ(scriptList()->currentRow(), 0) << "after the first item, the new first is selected";
    // The file stays 40 bytes long once the list is empty, with every byte zero; it is not
    // removed.
    for (int rest = 0; rest < 9; ++rest)
        click(QStringLiteral("btn_DelScript"));
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(scriptFile(), QByteArray(40, '\0'));
    click(QStringLiteral("btn_DelScript"));
    EXPECT_EQ(scriptFile(), QByteArray(40, '\0')) << "nothing to delete";
}

TEST_F(WindowEngineeringGun, ComboEnableMasksGoIntoEveryKeyAndIntoNewCodes)
{
    openGunTab();
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cb_CPICom"))->currentText(), QStringLiteral("0x08"))
        << "the DPI loop keys hold the office/game switch";
    pressKey(QStringLiteral("cb_MidCom"), Qt::Key_End);
    // Key codes sit four bytes apart from 192, so 192 + 4 * 6 = 216 is the seventh key and 220 is
    // the eighth. End on cb_MidCom puts the mask in 216, while 220 keeps its own.
    EXPECT_EQ(storedBytes(192 + 4 * 6, 4), QByteArray::fromHex("01040080")) << "office middle key";
    EXPECT_EQ(storedBytes(192 + 4 * 7, 4), QByteArray::fromHex("09000008")) << "the DPI loop key keeps its mask";
    ASSERT_FALSE(mouse.sentReports().empty());
    EXPECT_EQ(mouse.sentReports().front(), (FeatureReport{0x40, 0x07, 0x00, 0xC0, 0x00, 0x93, 0, 0}))
        << "the profile commit only, no Vendor section";

    showTab(OperatorTab);
    // The middle key chosen afterwards for btn_Key201 is stored at 241 with the same mask, so the
    // setting also governs codes made later.
    chooseFromKeyMenu(QStringLiteral("btn_Key201"), QStringLiteral("Key_Middle"));
    EXPECT_EQ(storedBytes(241, 4), QByteArray::fromHex("01040080")) << "a new middle key takes the mask";
}

TEST_F(WindowEngineeringGun, ProfileSettingRewritesTheProfileSwitchCodes)
{
    // The profile switch key is placed before unlocking, so the tab's settings have a stored code
    // at 241 + 8 to rewrite.
    openPage();
    chooseFromKeyMenu(QStringLiteral("btn_Key203"), QStringLiteral("Key_Profile3"));
    ASSERT_EQ(storedBytes(241 + 8, 4), QByteArray::fromHex("07820000"));
    unlock();
    showTab(GunConfirmTab);
    typeOver(QStringLiteral("edt_OffSet"), QStringLiteral("3A"));
    // Typing 3A changes only the last byte of that code.
    EXPECT_EQ(storedBytes(241 + 8, 4), QByteArray::fromHex("0782003A"));
    click(QStringLiteral("cb_RTZ"));
    click(QStringLiteral("cb_CC"));
    // Clicking both boxes changes the second byte from 82 to D2 and keeps the typed offset.
    EXPECT_EQ(storedBytes(241 + 8, 4), QByteArray::fromHex("07D2003A"));
    EXPECT_EQ(storedBytes(192, 4), QByteArray::fromHex("01010000")) << "other codes stay";
}

} // namespace
} // namespace vkm::test
