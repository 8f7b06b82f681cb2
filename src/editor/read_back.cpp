#include "editor/read_back.h"

#include "fire/fire_area.h"
#include "image/image_copies.h"
#include "image/image_key_codes.h"
#include "image/section_check.h"
#include "macros/onboard_macro_table.h"

namespace vkm {

void fillEditorFromImage(AppState& state)
{
    splitImage(state.image, state.copies);
    checkAllSections(state); // the repairs use the LED type and package the pages showed before this fill
    reparseMacroArea(state.onboardMacros, state.copies.macroArea);
    splitFireArea(state.fireMacros, state.copies.fireArea);
    fillFireKeySettings(state.keyCodeSettings, state.copies);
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
    if (!memory.ReadStored(0, state.image, MemoryCommands::Visibility::Shown))
        return false;
    fillEditorFromImage(state);
    return true;
}

QString patchChecksumText(const AppState& state)
{
    const unsigned checksum = unsigned(state.copies.patchHeader[6]) << 8 | state.copies.patchHeader[7];
    return QStringLiteral("%1").arg(checksum, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace vkm
