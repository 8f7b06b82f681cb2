#pragma once

#include <QString>

namespace vkm {

// Kind of stored image: the configured one comes from the default image, the mouse's from its
// device-information reply. Only I2C stored images are read and written.
enum class MemoryType { None, I2C, Flash };

inline QString memoryTypeText(MemoryType type)
{
    switch (type) {
    case MemoryType::I2C:
        return QStringLiteral("I2C");
    case MemoryType::Flash:
        return QStringLiteral("Flash");
    case MemoryType::None:
        break;
    }
    return {};
}

} // namespace vkm
