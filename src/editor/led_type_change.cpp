#include "editor/led_type_change.h"

#include "editor/whole_image_writes.h"
#include "image/section_repair.h"

namespace vkm {

namespace {
constexpr std::size_t LedModeByteInUser = 1; // image byte 165
} // namespace

void takeLedTypeFromCopies(ImageState& state)
{
    state.ledType = lighting::typeText(lighting::typeOfModeByte(state.copies.user[LedModeByteInUser]));
}

WriteResult changeLedType(AppState& state, MemoryCommands& memory, LedType type, const WriteCallbacks& callbacks)
{
    if (!haveDeviceHandles(memory))
        return WriteResult::refusedWithKey(NoDeviceMessageKey);
    Lighting lighting(SettingTarget{state.copies, memory, state.mouseMemoryType});
    const LedTypeChange change = lighting.chooseLedType(type);
    // The type already set asks for nothing; a mouse that took no live write will not take the whole image
    // either, so it is left as it is.
    if (!change.restoreDefaults || !change.result.done())
        return change.result;
    state.ledType = change.typeText;
    state.packageEntry = packageEntryOfLedType(change.typeText);
    return restoreBuiltInDefaults(state, memory, callbacks);
}

} // namespace vkm
