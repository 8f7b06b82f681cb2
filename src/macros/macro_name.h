#pragma once

#include "image/image_layout.h"

#include <QString>

namespace vkm {

// A name of up to 8 characters stored as 8 UTF-16 code units, each high byte first, zero-padded.
// Onboard macros, library slots and fire macros all use this field.
inline constexpr std::size_t NameFieldSize = 16;
inline constexpr int NameMaxCharacters = 8;
using NameField = Bytes<NameFieldSize>;

// The field holding the first 8 code units of `text`; the rest of the field is zero.
NameField encodeName(const QString& text);

// The text of a field: its code units up to the first zero unit.
QString decodeName(const NameField& field);

// A field whose first two bytes are 0x00 0x00 holds no name.
inline bool isNameFieldEmpty(const NameField& field)
{
    return field[0] == 0x00 && field[1] == 0x00;
}

// The field stored at `source` (16 bytes).
NameField nameFieldAt(const std::uint8_t* source);

} // namespace vkm
