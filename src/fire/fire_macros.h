#pragma once

#include "image/image_layout.h"
#include "macros/macro_name.h"

#include <QString>
#include <array>
#include <cstdint>

namespace vkm {

// The fire-macro area of the image: ten name fields, ten 32-byte fire records, and 32 bytes carried
// unchanged.
inline constexpr std::size_t FireRecordCount = 10;
inline constexpr std::size_t FireRecordSize = 32;
inline constexpr std::size_t FireNamesOffset = 0;
inline constexpr std::size_t FireRecordsOffset = FireNamesOffset + FireRecordCount * NameFieldSize;
inline constexpr std::size_t FireCarriedOffset = FireRecordsOffset + FireRecordCount * FireRecordSize;
static_assert(FireRecordsOffset == 160 && FireCarriedOffset == 480);
static_assert(FireCarriedOffset + 32 == image::FireArea.length);

// Record n's indicator colour: three bytes (red, green, blue) of the Vendor section from this offset.
inline constexpr std::size_t RecordColourOffset = 57;

using FireRecord = Bytes<FireRecordSize>;
using FireArea = Bytes<image::FireArea.length>;

// The fire lists: the name and record tables split from the area copy, and the record lengths.
struct FireMacros {
    std::array<NameField, FireRecordCount> names{};
    std::array<FireRecord, FireRecordCount> records{};
    std::array<std::uint16_t, FireRecordCount> lengths{};
};

// The fire macro script file's ten codes (eight hexadecimal digits; "00000000" is an unused entry).
inline constexpr std::size_t FireScriptCount = 10;
struct FireScripts {
    std::array<QString, FireScriptCount> codes;
    bool fileLoaded = false; // while a script file exists, fire macro codes are named "Fire Macro" + k
};

} // namespace vkm
