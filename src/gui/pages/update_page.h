#pragma once

#include "device/memory_commands.h"
#include "editor/app_state.h"
#include "gui/image_pair.h"
#include "gui/pages/page.h"

class QLabel;

namespace vkm {

// Page 5: a patch file chosen with "Load" and programmed into the mouse with "Program", and the support
// web link.
class UpdatePage : public Page {
    Q_OBJECT
public:
    UpdatePage(PageFrame& frame, AppState& state, MemoryCommands& memory, QWidget* parent);

    // The page forgets a patch file chosen before it was left.
    void pageShown() override;

protected:
    void applyOwnLayoutAndLanguage() override;

private:
    void loadPatchFileClicked();
    void programClicked();

    AppState& state_;
    MemoryCommands& memory_;
    QLabel* pathTitle_ = nullptr; // lbl_BINPath
    QLabel* path_ = nullptr;      // lbl_LoadBIN
    ImagePair load_;
    ImagePair program_;
    CaptionLabel* webLink_ = nullptr;
};

} // namespace vkm
