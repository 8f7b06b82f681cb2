#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace vkm {

// Which controls opened the key menu: the key labels over the mouse picture, or the engineering grid.
enum class MenuView { Picture, Grid };

// What the key menu is open for: a key number 1..12 (picture view), a button number 101..112, 201..212,
// 301..312 or a combo slot 1..9 (grid view); -1 when the control's name holds no number.
struct MenuTarget {
    int number = -1;
    MenuView view = MenuView::Picture;
    bool comboSlot = false; // the grid's combo-key buttons
    bool operator==(const MenuTarget&) const = default;
};

// Target of a key label "Key<k>": the name without its first three characters.
MenuTarget pictureViewTarget(const QString& labelName);
// Target of a grid button "btn_Key<nnn>" / "btn_ComboKey<nnn>": the last three characters; numbers below
// 100 are combo slots.
MenuTarget gridViewTarget(const QString& buttonName);

// The grid group that holds the button of a grid target: gbProfile1..3 for button numbers (by hundreds),
// gbComboKey for combo slots.
QString gridGroupName(int targetNumber);

// Top-left of the key menu opened over a key label: from the label's centre, to the right and down unless
// the menu would reach the window's right or bottom edge (reaching it exactly counts), then to the left or up.
QPoint pictureViewMenuPosition(const QRect& label, const QSize& menu, const QSize& window);

// Top-left of the key menu opened over a grid button. `button` is relative to its group, `group` to the
// engineering page control Pg_Parameter, `page` to the window. The menu opens above the button; it is
// right-aligned with the button when it would pass the page's right edge. Combo slots (targets below 100)
// measure from the group's left edge.
QPoint gridViewMenuPosition(int targetNumber, const QRect& button, const QRect& group, const QRect& page,
                            const QSize& menu);

// The menus and context panels that closing every menu hides, besides the chooser list LB_Name (which goes
// through the caption roller).
const QStringList& menuPanelNames();

} // namespace vkm
