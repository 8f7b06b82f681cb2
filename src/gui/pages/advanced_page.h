#pragma once

#include "gui/pages/page.h"

namespace vkm {

class DpiPanel;
class FireKeyPanel;
class PointerPanel;
class ReportRatePanel;

// Page 2: the DPI levels and the AIM bar, the three fire keys, the report rate and the desktop pointer.
class AdvancedPage : public Page {
    Q_OBJECT
public:
    AdvancedPage(PageContext& context, QWidget* parent);

    void refreshFromImage() override;

protected:
    void applyOwnLayoutAndLanguage() override;

private:
    int currentProfile() const;
    void restartMouse();

    DpiPanel* dpi_;
    FireKeyPanel* fireKeys_;
    ReportRatePanel* reportRate_;
    PointerPanel* pointer_;
};

} // namespace vkm
