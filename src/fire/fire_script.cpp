/*
 * Converts a fire record's bytes to and from the macro editor's line script, and edits that script
 * without letting it outgrow a record. fireRecordScript decodes bytes into lines. storeFireScript
 * encodes lines through macro::scriptToStream and writes them into the record. fireScriptSize and
 * trimFireScript measure with that same encoding. insertFireRow builds a changed copy and commits
 * it only when its encoded size still fits. fireRecordingSetup limits a recorder to the same byte
 * budget, so recorded scripts also fit.
 */
#include "fire/fire_script.h"

#include "macros/event_lines.h"
#include "macros/macro_events.h"

#include <algorithm>

namespace vkm {

namespace {

// The last byte of a record is kept for the end code, so events may use FireRecordSize - 1 bytes.
constexpr int EventBytes = int(FireRecordSize) - 1; // room before the end code

// Only these codes are decoded; any other byte gives no line and is stepped over.
bool isFireEvent(std::uint8_t code)
{
    switch (code) {
    case macro::LeftPress:
    case macro::LeftRelease:
    case macro::Delay:
    case macro::RepeatStart:
    case macro::RepeatEnd:
    case macro::PointerMove:
        return true;
    default:
        return false;
    }
}

WriteResult tooLong()
{
    return WriteResult::refusedWithKey(macro::LengthMessageKey);
}

} // namespace

QStringList fireRecordScript(const FireRecord& record, std::uint16_t length)
{
    QStringList script{macro::NoDelaysLine};
    // Capping at the record size keeps a stored length larger than the record from reading beyond
    // it.
    const std::size_t end = std::min<std::size_t>(length, record.size());
    // `i + 1 < end` leaves the final counted byte unread, since `length` includes the end code.
    for (std::size_t i = 0; i + 1 < end;) {
        const std::span<const std::uint8_t> rest = std::span<const std::uint8_t>(record).subspan(i);
        // The event is decoded from the record bytes that remain; an empty line marks an unknown
        // code or an event cut short.
        const QString line = isFireEvent(record[i]) ? macro::eventLine(rest) : QString();
        if (line.isEmpty()) {
            ++i; // unknown byte or a cut-off event
            continue;
        }
        script.append(line);
        // A non-empty line came from a known fire event, whose full byte length is skipped here.
        i += *macro::eventLength(record[i]);
    }
    return script;
}

std::size_t fireScriptSize(const QStringList& script)
{
    return macro::scriptToStream(script).size();
}

WriteResult storeFireScript(const QStringList& script, FireRecord& record, std::uint16_t& length)
{
    const std::vector<std::uint8_t> stream = macro::scriptToStream(script);
    // Refusing before fill(0) leaves record and length unchanged when the script is too long.
    if (stream.size() > record.size())
        return tooLong();
    // Zeroing first clears bytes left over from a longer earlier script.
    record.fill(0);
    std::copy(stream.begin(), stream.end(), record.begin());
    length = static_cast<std::uint16_t>(stream.size());
    return WriteResult::ok();
}

bool trimFireScript(QStringList& script)
{
    bool trimmed = false;
    while (script.size() > 1 && fireScriptSize(script) > FireRecordSize) {
        script.removeLast();
        trimmed = true;
    }
    return trimmed;
}

macro::RowChange insertFireRow(QStringList& script, int row, FireInsertKind kind, const FireInsertValue& value)
{
    if (row < 0 || row + 1 >= script.size())
        return {WriteResult::skipped(), row};
    QString line;
    bool before = true;
    switch (kind) {
    case FireInsertKind::DelayAfter:
        before = false;
        [[fallthrough]];
    case FireInsertKind::DelayBefore:
        // The delay is clamped to 1..0xFFFF before it becomes a line.
        line = macro::delayLine(std::clamp(value.delay, 1, 0xFFFF));
        break;
    case FireInsertKind::MoveAfter:
        before = false;
        [[fallthrough]];
    case FireInsertKind::MoveBefore:
        // Move offsets are clamped to the signed byte range -128..127.
        line = macro::moveLine(std::clamp(value.x, -128, 127), std::clamp(value.y, -128, 127));
        break;
    case FireInsertKind::RepeatStart:
        line = macro::repeatStartLine(std::clamp(value.repeat, 0, 0xFF));
        break;
    case FireInsertKind::RepeatEnd:
        before = false;
        // A repeat end is always placed after the row.
        line = QStringLiteral("8 FC");
        break;
    }
    // The insert is made on a copy, so a refusal leaves `script` untouched.
    QStringList changed = script;
    changed.insert(row + (before ? 1 : 2), line);
    if (fireScriptSize(changed) > FireRecordSize)
        return {tooLong(), row};
    script = changed;
    return {WriteResult::ok(), before ? row : row + 1};
}

macro::RowChange deleteFireRow(QStringList& script, int row)
{
    return macro::deleteRow(script, row);
}

macro::MacroRecorder::Setup fireRecordingSetup(const macro::DelayOptions& delays)
{
    macro::MacroRecorder::Setup setup;
    setup.delays = delays;
    // Only delay mode None turns off delays everywhere.
    setup.noDelayAnywhere = delays.mode == macro::DelayMode::None;
    setup.inputs.keys = false;
    // Keys are off and only the left mouse button's bit is set.
    setup.inputs.buttons = 1u << unsigned(macro::MouseButton::Left);
    setup.capacity.limit = EventBytes;
    setup.capacity.buttonReserve = 8;              // delay and press now, delay and release later
    setup.capacity.buttonReserveWithoutDelays = 2; // press and release
    return setup;
}

} // namespace vkm
