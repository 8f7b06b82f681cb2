#pragma once

#include <QFont>
#include <QString>

class QListWidget;

namespace vkm {

class LayoutSection;
struct ImagePair;
struct PageFrame;

// How the macro page's lists and context panels look in the layout in force.
struct MacroPanelLook {
    QFont font;
    QString listStyle;  // the lists' colours, border and item height
    QString panelStyle; // the context panels' colours and border

    static MacroPanelLook fromLayout(const PageFrame& frame);
    // The same parts in the fire page's recording editor, which takes font group J.
    static MacroPanelLook forFireRecords(const PageFrame& frame);
};

// Places `list` where the layout's `key`, `key`_W and `key`_H say, in the look of the macro lists.
void placeMacroList(QListWidget* list, const LayoutSection& section, const QString& key, const MacroPanelLook& look);

// The macro page's buttons show MacroS_02 while the pointer is over them, else MacroS_01.
void lightMacroButtonOnHover(const ImagePair& button);

} // namespace vkm
