#pragma once

#include "fire/fire_macros.h"
#include "image/image_state.h"
#include "image/patch_file.h"
#include "macros/macro_library.h"
#include "macros/onboard_macros.h"
#include "shell/access_unlock.h"

namespace vkm {

// Everything the main window keeps for the whole run, as plain records: the image state, and the macros,
// fire macros and patch file that the pages above the image work on. Operations are functions on the
// records they need, so they can be tested without a window.
struct AppState : ImageState {
    OnboardMacros onboardMacros; // the macros on the mouse, parsed from copies.macroArea
    MacroLibrary macroLibrary;   // the PC-side macro library and its file
    FireMacros fireMacros;       // fire names, records and lengths, split from copies.fireArea
    FireScripts fireScripts;     // the fire macro script file's codes
    PatchFileState patchFile;    // the patch file loaded on the update page for programming later
    AccessUnlock accessUnlock;   // the hidden controls' lock, shared by the engineering and fire pages

    bool noDevice = true; // the no-device page is shown
};

} // namespace vkm
