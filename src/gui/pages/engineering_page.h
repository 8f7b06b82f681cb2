#pragma once

#include "device/memory_commands.h"
#include "editor/app_state.h"
#include "gui/image_pair.h"
#include "gui/pages/page.h"
#include "settings/lighting.h"

#include <QRect>
#include <QSize>
#include <array>
#include <functional>
#include <vector>

class QTabWidget;

namespace vkm {

class EngineeringAdvancedTab;
class EngineeringGunTab;
class EngineeringOperatorTab;
class KeyMenuWidget;

// Page 7, the engineering page (1256 x 680): the image field by field in the tabs "Operator", "Advanced"
// and "Gun Confirm", its own row of page buttons, and the logo whose double-clicks unlock the two hidden tabs
// and the buttons that restore the defaults, import macros and program patch code.
class EngineeringFieldsPage : public Page {
    Q_OBJECT
public:
    static constexpr QSize PageSize{1256, 680};        // the window takes this size while the page is shown
    static constexpr QRect HintLine{560, 54, 680, 20}; // beside the unlocked buttons, clear of the tabs

    EngineeringFieldsPage(PageFrame& frame, AppState& state, MemoryCommands& memory, KeyMenuWidget& keyMenu,
                          QWidget* parent);
    ~EngineeringFieldsPage() override;

    void refreshFromImage() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createButtonRow();
    void createUnlockedButtons();
    void logoDoubleClicked();
    void showUnlocked(bool shown);
    void layOutTabs();
    void restoreDefaultsClicked();
    void importBaseMacroClicked();
    void importGunMacroClicked();
    // Asks for a file and runs `import` on it while the exchange is held; a refusal is shown.
    void importChosenFile(const std::function<WriteResult(const QString&)>& import);
    void programPatchCodeClicked();
    void restartMouse();
    void changeLedTypeClicked(LedType type);

    AppState& state_;
    MemoryCommands& memory_;
    int captionLanguage_;
    QLabel* logo_ = nullptr; // Img_Logo4
    QTabWidget* tabs_ = nullptr;
    EngineeringOperatorTab* operator_ = nullptr;
    EngineeringAdvancedTab* advanced_ = nullptr;
    EngineeringGunTab* gun_ = nullptr;
    std::vector<ImagePair> unlockedButtons_; // Btn_Default, Btn_ImportBaseMacro, Btn_ImportGunMacro, Btn_PatchCode
};

} // namespace vkm
