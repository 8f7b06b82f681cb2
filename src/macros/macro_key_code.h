#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace vkm {

// Key function code of a button bound to an onboard macro: 0x10, the macro's stream address (big-endian),
// 0x00; as text "10" + four hexadecimal digits + "00".
inline QString macroKeyCode(std::uint16_t streamAddress)
{
    return QStringLiteral("10") + QStringLiteral("%1").arg(streamAddress, 4, 16, QLatin1Char('0')).toUpper() +
           QStringLiteral("00");
}

// The stream address of a macro key code text; nothing for any other code (the fire macro key codes of
// the same class end in FF and are not macro codes).
inline std::optional<std::uint16_t> macroCodeAddress(const QString& code)
{
    if (code.size() != 8 || !code.startsWith(QLatin1String("10")) || !code.endsWith(QLatin1String("00")))
        return std::nullopt;
    bool ok = false;
    const unsigned address = code.mid(2, 4).toUInt(&ok, 16);
    return ok ? std::optional<std::uint16_t>(static_cast<std::uint16_t>(address)) : std::nullopt;
}

} // namespace vkm
