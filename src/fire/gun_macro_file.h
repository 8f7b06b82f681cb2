#pragma once

#include "fire/fire_macros.h"

#include <QByteArray>
#include <optional>

namespace vkm {

// Gun macro files: the ten name fields then the ten fire records (480 bytes), in the fire area's order.
inline constexpr std::size_t GunMacroFileSize = FireCarriedOffset;

// The file of all ten records, or of record `only` (0..9) at its own place with the other nine empty.
QByteArray gunMacroFileBytes(const FireMacros& fire, std::optional<int> only = std::nullopt);

// What a file's slots would bring: the records whose name is listed. An error in plain words when the file
// is shorter than a whole gun macro file, lists no record, or a listed record has no end code within its
// 32 bytes (the mouse would read past it).
struct GunMacroSlots {
    std::vector<int> records; // 0..9, the listed slots
    QString error;
};
GunMacroSlots listedGunMacroSlots(const QByteArray& bytes);

// Copies the listed slots of the file (name and record) into the fire tables; the others keep theirs.
void applyGunMacroSlots(FireMacros& fire, const QByteArray& bytes, const GunMacroSlots& listed);

} // namespace vkm
