#pragma once

#include <QString>

namespace vkm::macro {

// What the value fields of the macro editor and its dialogs turn a typed text into. Each takes the text
// after a change and gives the text the field then shows.

// Delay in milliseconds: empty or below 1 gives "1", above 65535 gives "65535".
QString normalizedDelayText(const QString& text);
// Repeat count: empty or below 1 gives "1", above 254 gives "254".
QString normalizedRepeatText(const QString& text);
// Pointer move: a lone "-" stays, empty gives "0", values are kept within -128..127.
QString normalizedAxisText(const QString& text);

// Whether a typed character is accepted at all: digits only, or digits and "-" for the move fields.
bool acceptsDigit(QChar c);
bool acceptsAxisCharacter(QChar c);

inline constexpr int MaxDelay = 65535;
inline constexpr int MaxRepeat = 254;
inline constexpr int MinAxis = -128;
inline constexpr int MaxAxis = 127;

} // namespace vkm::macro
