/*
 * Collects from the application state the onboard macro names, a copy of the fire script codes and
 * the script-loaded flag that key naming reads.
 */
#include "image/key_name_sources.h"

#include "image/app_state.h"
#include "macros/macro_references.h"

namespace vkm {

KeyNameSourceLists::KeyNameSourceLists(const AppState& state)
    : onboardMacros_(onboardMacroNames(state)),
      fireScriptCodes_(state.fireScripts.codes.begin(), state.fireScripts.codes.end()),
      fireScriptFileLoaded_(state.fireScripts.fileLoaded)
{
}

} // namespace vkm
