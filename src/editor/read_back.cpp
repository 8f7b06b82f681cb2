#include "editor/read_back.h"

#include "fire/fire_area.h"
#include "image/image_copies.h"
#include "image/image_key_codes.h"
#include "image/section_repair.h"
#include "macros/onboard_macro_table.h"
#include "settings/combo_functions.h"

namespace vkm {

std::array<SectionCheck, 5> fillEditorFromImage(AppState& state)
{
    splitImage(state.image, state.copies);
    // The package selector follows the image; the LED type is still the one the pages showed before this fill.
    state.packageEntry = packageEntryOf(state.copies.vendor);
    const std::array<SectionCheck, 5> checks = checkAllSections(state);
    reparseMacroArea(state.onboardMacros, state.copies.macroArea);
    splitFireArea(state.fireMacros, state.copies.fireArea);
    fillFireKeySettings(state.keyCodeSettings, state.copies);
    takeComboMasksFromCodes(state.keyCodeSettings, state.copies);
    return checks;
}

void rebuildKeyCodeTexts(AppState& state)
{
    DeviceImage image = state.image;
    joinImage(state.copies, image);
    state.keyCodeTexts = imageKeyCodeTexts(image);
}

bool readMouseIntoEditor(AppState& state, MemoryCommands& memory)
{
    if (state.mouseMemoryType != MemoryType::I2C)
        return false;
    // Read aside: an image with holes from refused or malformed replies never reaches the editor.
    DeviceImage image = state.image;
    const FailureWatch watch(memory.link());
    if (!memory.readStored(0, image, MemoryCommands::Visibility::Shown) || watch.failed())
        return false;
    state.image = image;
    fillEditorFromImage(state);
    return true;
}

QString patchChecksumText(const AppState& state)
{
    const unsigned checksum = unsigned(state.copies.patchHeader[6]) << 8 | state.copies.patchHeader[7];
    return QStringLiteral("%1").arg(checksum, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace vkm
