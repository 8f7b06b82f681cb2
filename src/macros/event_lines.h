#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

namespace vkm::macro {

// The text form of events, one line per event; the first character is the line type.
//   "0 300"                   delay of 300 ms
//   "1 LeftKey CODE:00A1"     press (modifier 81mm, key 82uu or mouse button 00bb)
//   "2 LeftKey CODE:0021"     release
//   "3 04FE0A"                pointer move X = -2, Y = 10
//   "7 FD0A"                  repeat start, 10 times
//   "8 FC"                    repeat end
// An event script is a delay-mode line followed by event lines.
enum class LineType { Delay, Press, Release, Move, RepeatStart, RepeatEnd, Unknown };

LineType lineType(const QString& line);

// The key name of a press or release line: the text between the type and " CODE:XXXX".
QString lineKeyName(const QString& line);

// The line of the event at the start of `event`, or an empty text when it is not a complete event
// other than the end code.
QString eventLine(std::span<const std::uint8_t> event);

// Delay-mode lines: delays recorded, no delays, or a fixed delay before every event.
inline const QString RecordedDelaysLine = QStringLiteral("10");
inline const QString NoDelaysLine = QStringLiteral("00");
QString fixedDelayLine(int milliseconds);

// The script of a stream of `length` bytes (end code included): the delay-mode line from the first four
// delays (all 0 or none: no delays; all equal: that fixed delay; otherwise recorded), then one line per
// event up to the end code or the first byte that is not an event code.
QStringList streamToScript(std::span<const std::uint8_t> stream);

// The bytes of a script's event lines (the delay-mode line is skipped, lines of other types too), with
// the end code appended.
std::vector<std::uint8_t> scriptToStream(const QStringList& script);

} // namespace vkm::macro
