/*
 * Maps the key-menu controls to what the menu edits and decides where the menu opens. A control's
 * object name gives its number: the tail after "Key" for labels, or the last three characters for
 * grid buttons. In the grid view, the target's number picks its group box by hundreds. The two
 * position functions use the window's size or the page's width to flip the menu's side.
 */
#include "shell/menu_placement.h"

namespace vkm {
namespace {

constexpr int KeyLabelPrefixLength = 3; // "Key"
constexpr int GridNumberLength = 3;     // "101", "001"
constexpr int FirstButtonNumber = 100;
constexpr int GridMenuInset = 10; // horizontal offset from the button's edge
constexpr int GridMenuLift = 38;  // the menu's bottom edge sits this far below the button's top

// Any text that is not a base-10 integer becomes -1, for example "Keyx" or a grid name ending in
// "abc".
int numberOrMinusOne(const QString& text)
{
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    return ok ? number : -1;
}

} // namespace

MenuTarget pictureViewTarget(const QString& labelName)
{
    // "Key12" gives mid(3) = "12", so the target number is 12.
    return {numberOrMinusOne(labelName.mid(KeyLabelPrefixLength)), MenuView::Picture, false};
}

MenuTarget gridViewTarget(const QString& buttonName)
{
    const int number = numberOrMinusOne(buttonName.right(GridNumberLength));
    // "btn_ComboKey003" gives 3, which is a combo slot. "btn_Key205" gives 205, which is not.
    return {number, MenuView::Grid, number < FirstButtonNumber};
}

QString gridGroupName(int targetNumber)
{
    // For example, 150 maps to gbProfile1 and 250 to gbProfile2; every number of 300 or more maps
    // to gbProfile3.
    if (targetNumber < FirstButtonNumber)
        return QStringLiteral("gbComboKey");
    if (targetNumber < 200)
        return QStringLiteral("gbProfile1");
    if (targetNumber < 300)
        return QStringLiteral("gbProfile2");
    return QStringLiteral("gbProfile3");
}

QPoint pictureViewMenuPosition(const QRect& label, const QSize& menu, const QSize& window)
{
    const int centreX = label.x() + label.width() / 2;
    const int centreY = label.y() + label.height() / 2;
    // The comparison is strict. A label at x 100 and width 40, with a 190-wide menu in a 330-wide
    // window, reaches exactly 330 and fails this test. The left edge then becomes 120 - 190 = -70.
    const bool fitsRight = label.x() + label.width() + menu.width() < window.width();
    const bool fitsBelow = label.y() + label.height() + menu.height() < window.height();
    return {fitsRight ? centreX : centreX - menu.width(), fitsBelow ? centreY : centreY - menu.height()};
}

QPoint gridViewMenuPosition(int targetNumber, const QRect& button, const QRect& group, const QRect& page,
                            const QSize& menu)
{
    // Only combo-slot buttons add the group's x offset; other buttons use their own x alone.
    const int buttonLeft = targetNumber < FirstButtonNumber ? button.x() + group.x() : button.x();
    const bool passesRight = buttonLeft + menu.width() > page.width();
    // A 190-wide menu over an 80-wide button at 500 on a 600-wide page would pass the edge. It
    // then opens at 500 + 80 - 190 + 10 = 400.
    const int left =
        passesRight ? buttonLeft + button.width() - menu.width() + GridMenuInset : buttonLeft + GridMenuInset;
    const int top = page.y() + group.y() + button.y() - menu.height() + GridMenuLift;
    return {left, top};
}

const QStringList& menuPanelNames()
{
    // Built once on the first call and shared by every later call.
    static const QStringList names{
        QStringLiteral("Pnl_Main"),           QStringLiteral("Pnl_MseKey"),     QStringLiteral("Pnl_Special"),
        QStringLiteral("Pnl_Media"),          QStringLiteral("Pnl_WWW"),        QStringLiteral("Pnl_MyPC"),
        QStringLiteral("Pnl_FireKey"),        QStringLiteral("Pnl_CPIKey"),     QStringLiteral("Pnl_ACPI"),
        QStringLiteral("Pnl_Profile"),        QStringLiteral("LB_Script"),      QStringLiteral("Pnl_PCMacro"),
        QStringLiteral("Pnl_DevMacro"),       QStringLiteral("Pnl_DevContent"), QStringLiteral("Pnl_DevFireMacro"),
        QStringLiteral("Pnl_DevFireContent"), QStringLiteral("Pnl_AdjustXY"),
    };
    return names;
}

} // namespace vkm
