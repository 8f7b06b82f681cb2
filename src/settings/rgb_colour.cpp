/*
 * Converts colours to and from text of six hexadecimal digits.
 */
#include "settings/rgb_colour.h"

#include <cctype>

namespace vkm {

QString colourText(const RgbColour& colour)
{
    // The three bytes are packed into 24 bits, so {255, 128, 0} gives 0xFF8000, which is shown as
    // "FF8000".
    const unsigned value = unsigned(colour.red) << 16 | unsigned(colour.green) << 8 | colour.blue;
    return QStringLiteral("%1").arg(value, 6, 16, QLatin1Char('0')).toUpper();
}

std::optional<RgbColour> parseColourText(const QString& text)
{
    const QString digits = text.startsWith(u'#') ? text.mid(1) : text;
    if (digits.size() != 6)
        return std::nullopt;
    for (const QChar c : digits)
        if (!isxdigit(c.toLatin1()) || c.unicode() > 0x7F)
            return std::nullopt;
    const unsigned value = digits.toUInt(nullptr, 16);
    return RgbColour{std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
}

} // namespace vkm
