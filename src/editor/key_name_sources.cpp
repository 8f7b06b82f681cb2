/*
 * Copies the onboard macro names, the fire script codes and the loaded flag out of AppState, so
 * the view stays valid while these lists live.
 */
#include "editor/key_name_sources.h"

#include "editor/app_state.h"
#include "macros/macro_references.h"

namespace vkm {

KeyNameSourceLists::KeyNameSourceLists(const AppState& state)
    : onboardMacros_(onboardMacroNames(state.onboardMacros)),
      fireScriptCodes_(state.fireScripts.codes.begin(), state.fireScripts.codes.end()),
      fireScriptFileLoaded_(state.fireScripts.fileLoaded)
{
}

} // namespace vkm
