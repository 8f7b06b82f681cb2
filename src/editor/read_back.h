#pragma once

#include "device/memory_commands.h"
#include "editor/app_state.h"
#include "image/section_check.h"

#include <QString>
#include <functional>
#include <vector>

namespace vkm {

// The fill procedure: the image buffer into the editor's copies, in image order. Each checksummed section
// is checked (and repaired in the copy) as it arrives, the onboard macro area is parsed into the macro
// table, and the fire-macro area is split into the fire lists. The LED package entry follows the image
// (Vendor byte 5) before the checks. Tells for each section whether it was valid.
std::array<SectionCheck, 5> fillEditorFromImage(AppState& state);

// The 45 key-code texts from the working copies: Profile1..3 buttons 1..12, then combination keys 1..9.
void rebuildKeyCodeTexts(AppState& state);

// Reads the whole stored image of an I2C mouse into the image buffer (showing the loading window before
// every piece) and fills the editor from it. False, with the editor unchanged, when the mouse is not an
// I2C mouse or any report of the read failed (the link's lastFailure says which).
bool readMouseIntoEditor(AppState& state, MemoryCommands& memory);

// The patch checksum of the patch header copy as four upper-case hexadecimal digits (`edt_PatCodeCk`).
QString patchChecksumText(const AppState& state);

// `RefreshUI`: the steps that set every page's controls from the working copies, in the order the pages
// registered them.
class RefreshSteps {
public:
    void add(std::function<void()> step) { steps_.push_back(std::move(step)); }
    void run() const
    {
        for (const auto& step : steps_)
            step();
    }

private:
    std::vector<std::function<void()>> steps_;
};

} // namespace vkm
