/*
 * Converts between the byte stream of macro events and the text lines of a macro script. eventLine
 * renders one event as a line whose first digit is its type, which lineType reads back; key and
 * button lines carry their event bytes as hexadecimal after " CODE:". streamToScript walks the
 * stream event by event and puts first a header line chosen from the first delays, while
 * scriptToStream rebuilds bytes from the trailing hexadecimal of each line after the header and
 * ends with EndCode.
 */
#include "macros/event_lines.h"

#include "base/hex_text.h"
#include "image/key_tables.h"
#include "macros/macro_events.h"

#include <algorithm>
#include <array>

namespace vkm::macro {

namespace {

struct NamedCode {
    std::uint8_t code;
    const char* name;
};

// Modifier values of modifier events; the mouse buttons by their button bit.
constexpr std::array<NamedCode, 5> Modifiers{
    {{0x01, "Ctrl"}, {0x02, "Shift"}, {0x04, "Alt"}, {0x08, "Left Windows"}, {0x80, "Right Windows"}}};
constexpr std::array<NamedCode, 5> MouseButtons{
    {{0x01, "LeftKey"}, {0x02, "RightKey"}, {0x04, "MiddleKey"}, {0x08, "Forward"}, {0x10, "Backward"}}};

// Returns an empty name for a code the table lacks; code 0x04 in Modifiers gives "Alt".
QString nameOf(std::span<const NamedCode> table, std::uint8_t code)
{
    const auto found = std::find_if(table.begin(), table.end(), [code](const NamedCode& e) { return e.code == code; });
    return found == table.end() ? QString() : QString::fromLatin1(found->name);
}

// A press of "A" with bytes 0x12 and 0x34 reads "1 A CODE:" followed by the two bytes as
// hexadecimal; a release starts with "2 ".
QString keyLine(bool press, const QString& name, std::uint8_t first, std::uint8_t second)
{
    return QLatin1String(press ? "1 " : "2 ") + name + QLatin1String(" CODE:") + hexByte(first) + hexByte(second);
}

// Only codes with the ButtonRelease bit set qualify, and what remains after clearing
// ButtonPressFlag and ButtonRelease must be one named button bit.
std::optional<std::uint8_t> mouseButtonBit(std::uint8_t code)
{
    const std::uint8_t bit = code & ~(ButtonPressFlag | ButtonRelease);
    if ((code & ButtonRelease) == 0 || nameOf(MouseButtons, bit).isEmpty())
        return std::nullopt;
    return bit;
}

// Appends `digits` hexadecimal digits from the end of `line` as bytes, high first; false when they are
// not hexadecimal.
bool appendTrailingHex(const QString& line, int digits, std::vector<std::uint8_t>& out)
{
    // The line must hold at least the type digit and its space besides the digits.
    if (line.size() < digits + 2)
        return false;
    bool ok = false;
    const unsigned value = line.right(digits).toUInt(&ok, 16);
    if (!ok)
        return false;
    // Four digits give shifts 8 then 0, so two bytes high first; six digits give shifts 16, 8 and
    // 0.
    for (int shift = (digits / 2 - 1) * 8; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    return true;
}

} // namespace

LineType lineType(const QString& line)
{
    // An empty line has no first character and reads as Unknown.
    switch (line.isEmpty() ? u'?' : line.front().unicode()) {
    case u'0':
        return LineType::Delay;
    case u'1':
        return LineType::Press;
    case u'2':
        return LineType::Release;
    case u'3':
        return LineType::Move;
    case u'7':
        return LineType::RepeatStart;
    case u'8':
        return LineType::RepeatEnd;
    default:
        return LineType::Unknown;
    }
}

QString lineKeyName(const QString& line)
{
    constexpr int CodeSuffix = 10; // " CODE:" and four digits
    // The name lies between the type digit with its space and the trailing " CODE:" with four
    // digits; shorter lines give an empty name.
    return line.size() < 2 + CodeSuffix ? QString() : line.mid(2, line.size() - 2 - CodeSuffix);
}

QString eventLine(std::span<const std::uint8_t> event)
{
    if (event.empty())
        return {};
    const std::uint8_t code = event[0];
    const auto length = eventLength(code);
    // An unknown code, the end code or an event cut short gives an empty line, which stops
    // streamToScript.
    if (!length || code == EndCode || event.size() < *length)
        return {};
    switch (code) {
    case Delay:
        // The delay is big-endian: bytes 0x01 and 0xF4 give "0 500".
        return QStringLiteral("0 %1").arg((event[1] << 8) | event[2]);
    case ModifierPress:
    case ModifierRelease:
        return keyLine(code == ModifierPress, nameOf(Modifiers, event[1]), code, event[1]);
    case KeyPress:
    case KeyRelease:
        return keyLine(code == KeyPress, UsageToKeyName(event[1]), code, event[1]);
    case PointerMove:
        return QStringLiteral("3 04") + hexByte(event[1]) + hexByte(event[2]);
    case RepeatStart:
        return QStringLiteral("7 FD") + hexByte(event[1]);
    case RepeatEnd:
        return QStringLiteral("8 FC");
    default: {
        const auto bit = mouseButtonBit(code);
        // A button line carries 00 and then the code, which is why scriptToStream reads just the
        // last two digits when they follow "00".
        return bit ? keyLine(code & ButtonPressFlag, nameOf(MouseButtons, *bit), 0x00, code) : QString();
    }
    }
}

QString fixedDelayLine(int milliseconds)
{
    // Fifty milliseconds gives "0150".
    return QStringLiteral("01%1").arg(milliseconds);
}

QStringList streamToScript(std::span<const std::uint8_t> stream)
{
    constexpr std::size_t DelaySamples = 4;
    std::array<int, DelaySamples> samples{};
    std::size_t sampled = 0;
    QStringList script{NoDelaysLine};
    std::size_t position = 0;
    // The loop ends once at most one byte remains, such as a trailing end code.
    while (position + 1 < stream.size()) {
        const QString line = eventLine(stream.subspan(position));
        if (line.isEmpty())
            break;
        if (stream[position] == Delay && sampled < DelaySamples)
            samples[sampled++] = (stream[position + 1] << 8) | stream[position + 2];
        script.append(line);
        position += *eventLength(stream[position]);
    }
    const bool allZero = std::all_of(samples.begin(), samples.end(), [](int d) { return d == 0; });
    // Samples never filled stay 0, so one delay of 20 gives {20, 0, 0, 0}: neither all zero nor
    // all equal, so RecordedDelaysLine; no delays at all give NoDelaysLine.
    const bool allEqual = std::all_of(samples.begin(), samples.end(), [&](int d) { return d == samples[0]; });
    script[0] = allZero ? NoDelaysLine : allEqual ? fixedDelayLine(samples[0]) : RecordedDelaysLine;
    return script;
}

std::vector<std::uint8_t> scriptToStream(const QStringList& script)
{
    std::vector<std::uint8_t> stream;
    // Index 0 is the header line and adds no event.
    for (qsizetype i = 1; i < script.size(); ++i) {
        const QString& line = script[i];
        switch (lineType(line)) {
        case LineType::Delay: {
            bool ok = false;
            // Delays above 65535 are clamped to 0xFFFF; a line whose number does not parse adds
            // nothing.
            const unsigned milliseconds = std::min(line.mid(2).toUInt(&ok), 0xFFFFu);
            if (ok)
                stream.insert(stream.end(), {Delay, std::uint8_t(milliseconds >> 8), std::uint8_t(milliseconds)});
            break;
        }
        // A line whose trailing digits are not hexadecimal adds nothing and is dropped without
        // notice.
        case LineType::Press:
        case LineType::Release:
            // A mouse-button event is the one byte after "00".
            appendTrailingHex(line, line.right(4).startsWith(QLatin1String("00")) ? 2 : 4, stream);
            break;
        case LineType::Move:
            // Six digits give the move code and its two bytes, as in eventLine's "3 04" form.
            appendTrailingHex(line, 6, stream);
            break;
        case LineType::RepeatStart:
            appendTrailingHex(line, 4, stream);
            break;
        case LineType::RepeatEnd:
            appendTrailingHex(line, 2, stream);
            break;
        case LineType::Unknown:
            break;
        }
    }
    // The end code is always appended, so a script with only its header gives one byte.
    stream.push_back(EndCode);
    return stream;
}

} // namespace vkm::macro
