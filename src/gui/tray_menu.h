#pragma once

#include <QMenu>
#include <array>

namespace vkm {

class LanguageTable;

// The tray icon's menu: show the window, choose the language set (reachable in every set, also in those
// whose layout shows no language buttons), quit. Its texts follow the set in force.
class TrayMenu : public QMenu {
    Q_OBJECT
public:
    explicit TrayMenu(QWidget* parent);

    // Texts from `table`; the entry of `setNumber` checked.
    void applyLanguage(const LanguageTable& table, int setNumber);

signals:
    void showRequested();
    void languageChosen(int setNumber);
    void quitRequested();

private:
    QAction* show_;
    std::array<QAction*, 3> languages_{};
    QAction* quit_;
};

} // namespace vkm
