#pragma once

#include <QString>

namespace vkm {

// The low byte of `value` as two upper-case hexadecimal digits ("0A"), as the image's texts write bytes.
inline QString hexByte(int value)
{
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace vkm
