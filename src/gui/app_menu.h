#pragma once

#include <QMenu>
#include <array>

namespace vkm {

class LanguageTable;

// The program's two menus, built from one list of entries: the tray icon's (show the window, the language
// sets, quit) and the window's own context menu (the language sets, about, quit), which every user
// reaches, also where no tray is shown. The language sets are reachable in every set, also in those whose
// layout shows no language buttons. Texts follow the set in force.
class AppMenu : public QMenu {
    Q_OBJECT
public:
    enum class Kind { Tray, Window };

    AppMenu(Kind kind, QWidget* parent);

    // Texts from `table`; the entry of `setNumber` checked.
    void applyLanguage(const LanguageTable& table, int setNumber);

signals:
    void showRequested();
    void languageChosen(int setNumber);
    void aboutRequested();
    void quitRequested();

private:
    QAction* addEntry(const QString& name, const char* textKey);

    QString namePrefix_;
    std::array<QAction*, 3> languages_{};
};

} // namespace vkm
