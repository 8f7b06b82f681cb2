#pragma once

#include "fire/fire_macros.h"

#include <QJsonArray>
#include <QTextStream>

namespace vkm {

// The ten fire records as JSON (number, name, length, count, x, y, fireTime); the record lengths are
// brought up to date on the way.
QJsonArray fireMacrosJson(FireMacros& fire);

// The same as text lines under "Fire macros:".
void printFireMacros(const QJsonArray& fire, QTextStream& out);

} // namespace vkm
