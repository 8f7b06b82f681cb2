/*
 * Derives the font and style sheets of the macro lists and context panels from layout keys,
 * falling back to fixed values when a key is absent. Both looks come from the same builder and
 * differ only in the size, text colour and border keys they read; the background colour and item
 * height keys are shared. The file also places a list at its layout position in a look and swaps a
 * button's picture as the pointer enters and leaves.
 */
#include "gui/pages/macro_panel_look.h"

#include "gui/image_pair.h"
#include "gui/pages/page_frame.h"
#include "gui/skin.h"

#include <QListWidget>

namespace vkm {

namespace {
// The look with the font size, text colour and border colour under the layout keys given.
MacroPanelLook panelLook(const PageFrame& frame, const QString& sizeKey, const QString& textKey,
                         const QString& borderKey)
{
    const LayoutSection& section = frame.layout.section();
    // The second argument is the colour used when the key is missing.
    const QString text = colourName(section.color(textKey, {255, 255, 255}));
    const QString back = colourName(section.color(QStringLiteral("Color_F_LBack"), {31, 31, 31}));
    const QString border = colourName(section.color(borderKey, {249, 100, 1}));
    // Item height is 20 px unless the layout gives MacroNameHeight.
    const int itemHeight = section.integer(QStringLiteral("MacroNameHeight"), 20);
    MacroPanelLook look;
    look.font = frame.layout.fontFor(frame.fontName(), section.integer(sizeKey, 9));
    // The first arg call fills %1 to %3 with the three colours and the second fills %4. With the
    // defaults the item rule reads height: 20px.
    look.listStyle = QStringLiteral("QListWidget { color: %1; background: %2; border: 1px solid %3; }"
                                    " QListWidget::item { height: %4px; }")
                         .arg(text, back, border)
                         .arg(itemHeight);
    look.panelStyle = QStringLiteral("QFrame { background: %1; border: 1px solid %2; } QLabel { color: %3; "
                                     "border: none; padding-left: 6px; }")
                          .arg(back, border, text);
    return look;
}
} // namespace

MacroPanelLook MacroPanelLook::fromLayout(const PageFrame& frame)
{
    return panelLook(frame, QStringLiteral("Size_F"), QStringLiteral("Color_F"), QStringLiteral("Color_F_LBorder"));
}

MacroPanelLook MacroPanelLook::forFireRecords(const PageFrame& frame)
{
    return panelLook(frame, QStringLiteral("Size_J"), QStringLiteral("Color_J"), QStringLiteral("Color_J_Border"));
}

void placeMacroList(QListWidget* list, const LayoutSection& section, const QString& key, const MacroPanelLook& look)
{
    const QPoint at = section.position(key);
    // Size comes from keys built from `key`. For MacroContent these are MacroContent_W and
    // MacroContent_H, which default to 200 and 300.
    list->setGeometry(at.x(), at.y(), section.integer(key + QStringLiteral("_W"), 200),
                      section.integer(key + QStringLiteral("_H"), 300));
    list->setFont(look.font);
    list->setStyleSheet(look.listStyle);
}

void lightMacroButtonOnHover(const ImagePair& button)
{
    // Each lambda holds its own copy of the ImagePair. The caption is the context object, so the
    // connection ends when the caption is destroyed.
    QObject::connect(button.caption, &CaptionLabel::entered, button.caption,
                     [button] { button.setPicture(QStringLiteral("MacroS_02")); });
    QObject::connect(button.caption, &CaptionLabel::left, button.caption,
                     [button] { button.setPicture(QStringLiteral("MacroS_01")); });
}

} // namespace vkm
