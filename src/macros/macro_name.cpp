/*
 * Converts names between text and the 16-byte field of 8 big-endian UTF-16 units.
 */
#include "macros/macro_name.h"

#include <algorithm>

namespace vkm {

NameField encodeName(const QString& text)
{
    NameField field{};
    // Longer text is cut at 8 code units, which can split a surrogate pair.
    const int units = std::min<int>(static_cast<int>(text.size()), NameMaxCharacters);
    for (int i = 0; i < units; ++i) {
        const char16_t unit = text.at(i).unicode();
        // 'A' (U+0041) is stored as 00 41.
        field[2 * i] = static_cast<std::uint8_t>(unit >> 8);
        field[2 * i + 1] = static_cast<std::uint8_t>(unit & 0xFF);
    }
    return field;
}

QString decodeName(const NameField& field)
{
    QString text;
    for (int i = 0; i < NameMaxCharacters; ++i) {
        const char16_t unit = static_cast<char16_t>((field[2 * i] << 8) | field[2 * i + 1]);
        // Bytes after the first zero unit are ignored.
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

NameField nameFieldAt(const std::uint8_t* source)
{
    NameField field{};
    // source must have 16 readable bytes.
    std::copy_n(source, field.size(), field.begin());
    return field;
}

} // namespace vkm
