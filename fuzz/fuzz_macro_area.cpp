// Arbitrary bytes as the onboard macro area: the parse must stay inside the area, and a rebuilt area must
// parse back to the same table.
#include "editor/app_state.h"
#include "macros/onboard_macro_table.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    vkm::AppState state;
    std::copy_n(data, std::min(size, state.copies.macroArea.size()), state.copies.macroArea.begin());
    vkm::reparseMacroArea(state.onboardMacros, state.copies.macroArea);
    if (vkm::onboardMacrosLength(state.onboardMacros) > state.copies.macroArea.size())
        std::abort();

    const vkm::MacroArea rebuilt = state.copies.macroArea;
    vkm::reparseMacroArea(state.onboardMacros, state.copies.macroArea);
    if (state.copies.macroArea != rebuilt)
        std::abort();
    return 0;
}
