#pragma once

#include "editor/app_state.h"
#include "settings/lighting.h"

namespace vkm {

// The editor's LED type text ("RGB", "Sync", "NT") from the mode byte of the User copy, as every refresh of
// the pages sets it after a read-back or a whole-image operation.
void takeLedTypeFromCopies(ImageState& state);

// A new LED type for the mouse: every mode of the type offered and its first mode active (live writes),
// the editor's type text set, then the built-in defaults for that type restored into the whole image and
// the mouse restarted (callbacks.searchAgain reads it back). Refused without the mouse; choosing the type
// already set changes nothing.
WriteResult changeLedType(AppState& state, MemoryCommands& memory, LedType type, const WriteCallbacks& callbacks);

} // namespace vkm
