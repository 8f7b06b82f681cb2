#pragma once

#include "shell/key_menu.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <functional>

class QFrame;
class QLabel;
class QListWidget;
class QWidget;

namespace vkm {

class CaptionLabel;
class CaptionRoller;
class LanguageTable;
struct RollEffects;

// The cascading key menu as widgets: one frame per panel of the menu table, an entry label per entry, the
// ">>" markers of group entries, and the onboard macro chooser LB_Name. Hovering a group opens what it
// opens; clicking an item or the chooser reports the choice. Which entries exist and where they go comes
// from the menu table; this class only shows it. The widgets are built when the menu first opens; until
// then the look, form and macro names are only kept.
class KeyMenuWidget : public QObject {
    Q_OBJECT
public:
    explicit KeyMenuWidget(QWidget* window);

    // Captions, fonts, colours and sizes for a language set and layout.
    void applyLook(const LanguageTable& table, const KeyMenuLook& look);
    // The entries shown for a view and mode (fire macro entries, profile switches).
    void setForm(const MenuForm& form);
    // The onboard macro names offered by Key_Macro; with none, the chooser shows one greyed line saying so.
    void setMacroNames(const QStringList& names);
    // The fire macro scripts offered by Key_TLFireMacro (grid view); with none, it opens nothing.
    void setScriptNames(const QStringList& names);

    // Shows Pnl_Main with its top-left at `position` (window coordinates).
    void openAt(QPoint position);
    QSize mainPanelSize() const;
    // HideAllMenu: every panel and list.
    void hideAll();
    bool isOpen() const;
    // The chooser list rolls the name of the item under the pointer through the window's caption roller;
    // `apply` carries out what the roller asks for.
    void setListRoller(const CaptionRoller* roller,
                       std::function<RollEffects(int item, int count, const QString& text)> moved,
                       std::function<void(const RollEffects&)> apply);
    void repaintList();

signals:
    void entryChosen(const MenuEntry& entry);
    void macroChosen(int index);  // 0-based row of the chooser list
    void scriptChosen(int index); // 0-based row of the script list

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    // Captions, fonts and style sheets of the look kept, on the built widgets.
    void showLook();
    void layoutPanels();
    void fillMacroList();
    void fillScriptList();
    QListWidget* createList(const QString& name);
    void hover(const MenuEntry& entry, bool entered);
    void showPopup(const QString& name, const MenuEntry& from);
    QWidget* popup(const QString& name) const;
    void styleEntry(CaptionLabel* label, bool highlighted) const;

    QWidget* window_;
    QHash<QString, QFrame*> panels_;
    QHash<QString, CaptionLabel*> entries_;
    QHash<QString, QLabel*> markers_;
    QListWidget* macroList_ = nullptr;  // LB_Name; null until the menu is built
    QListWidget* scriptList_ = nullptr; // LB_Script
    QStringList macroNames_;
    QStringList scriptNames_;
    QString noMacrosText_;
    const LanguageTable* table_ = nullptr;
    KeyMenuLook look_;
    MenuForm form_;
    const CaptionRoller* roller_ = nullptr;
    std::function<RollEffects(int, int, const QString&)> listPointerMoved_;
    std::function<void(const RollEffects&)> applyRoll_;
};

} // namespace vkm
