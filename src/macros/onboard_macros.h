#pragma once

#include "image/image_layout.h"
#include "macros/macro_events.h"
#include "macros/macro_name.h"

#include <array>
#include <cstdint>

namespace vkm {

// The onboard macro table: the working form of the image's macro area. Records lie back to back from
// the area's start; each is a name field and an event stream with its end code.
inline constexpr std::size_t OnboardMacroSlots = 15;
inline constexpr std::size_t MacroRecordMinLength = NameFieldSize + 1;
inline constexpr std::uint16_t FirstStreamAddress = image::MacroArea.offset + NameFieldSize; // 0x0200

using MacroStream = Bytes<macro::MaxStreamLength>;
using MacroArea = Bytes<image::MacroArea.length>;

struct OnboardMacroEntry {
    NameField name{};
    MacroStream stream{};
    std::uint16_t length = 0;        // record length (name + stream); 0 = free
    std::uint16_t streamAddress = 0; // image address of the stream, what buttons bound to it hold
    bool inUse() const { return length != 0; }
};

struct OnboardMacros {
    std::array<OnboardMacroEntry, OnboardMacroSlots> entries{};
    MacroArea backupArea{};        // the area copy as it was before an add
    std::uint16_t totalLength = 0; // sum of the record lengths at the last build
};

} // namespace vkm
