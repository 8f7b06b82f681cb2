#pragma once

#include "editor/app_state.h"
#include "image/key_codes.h"

#include <vector>

namespace vkm {

// The macro names that naming a key code needs, gathered from the editor state and kept alive for as long
// as the view handed to keyCodeName is used.
class KeyNameSourceLists {
public:
    explicit KeyNameSourceLists(const AppState& state);
    KeyNameSources view() const { return {onboardMacros_, fireScriptFileLoaded_, fireScriptCodes_}; }

private:
    std::vector<OnboardMacroName> onboardMacros_;
    std::vector<QString> fireScriptCodes_;
    bool fireScriptFileLoaded_ = false;
};

} // namespace vkm
