/*
 * Finds a fire record's length and the positions of the values the fire page edits, then writes
 * new values back at those positions. readFireParameters steps through the record event by event,
 * using fireEventLength for each step. The write functions use the positions it found and do
 * nothing for a value without one.
 */
#include "fire/fire_record.h"

#include "macros/macro_events.h"

#include <algorithm>

namespace vkm {

namespace {

// The codes a fire record is made of, with their lengths; any other byte counts as one.
std::size_t fireEventLength(std::uint8_t code)
{
    // Delay and PointerMove are a code plus two bytes; RepeatStart is a code plus one byte.
    switch (code) {
    case macro::Delay:
    case macro::PointerMove:
        return 3;
    case macro::RepeatStart:
        return 2;
    default:
        return 1;
    }
}

int signedByte(std::uint8_t byte)
{
    return static_cast<std::int8_t>(byte);
}

} // namespace

std::uint16_t fireRecordLength(const FireRecord& record, std::uint16_t previous)
{
    // Example: zeros at 17, 18 and 19 give a length of 18. The last start checked is 29, so the
    // triple must fit inside the 32 bytes.
    for (std::size_t i = 0; i + 2 < record.size(); ++i)
        if (record[i] == 0x00 && record[i + 1] == 0x00 && record[i + 2] == 0x00)
            return static_cast<std::uint16_t>(i + 1);
    return previous;
}

FireParameters readFireParameters(const FireRecord& record, std::uint16_t length)
{
    FireParameters found;
    bool awaitingTime = false;
    const std::size_t end = std::min<std::size_t>(length, record.size());
    // The `i + 1 < end` test leaves out the last byte of the length, the end code.
    for (std::size_t i = 0; i + 1 < end;) {
        const std::uint8_t code = record[i];
        const std::size_t eventLength = fireEventLength(code);
        if (i + eventLength > record.size())
            break;
        if (code == macro::RepeatStart) {
            found.count = {record[i + 1], i + 1};
        } else if (code == macro::PointerMove) {
            found.x = {signedByte(record[i + 1]), i + 1};
            found.y = {signedByte(record[i + 2]), i + 2};
            // The time is reset at each move and awaitingTime is set. Only the first delay after
            // the last move counts.
            found.time = {};
            awaitingTime = true;
        } else if (code == macro::Delay && awaitingTime) {
            // The delay is read high byte first, so 0x00 0x32 reads as 50.
            found.time = {(record[i + 1] << 8) | record[i + 2], i + 1};
            awaitingTime = false;
        }
        i += eventLength;
    }
    return found;
}

void writeFireParameter(FireRecord& record, const FireParameter& where, int value)
{
    // Only the low byte of the value is stored, so -1 becomes 0xFF.
    if (where.position && *where.position < record.size())
        record[*where.position] = static_cast<std::uint8_t>(value);
}

void writeFireTime(FireRecord& record, const FireParameter& where, int milliseconds)
{
    // Both bytes of the time must lie inside the record; otherwise nothing is written.
    if (!where.position || *where.position + 1 >= record.size())
        return;
    const int clamped = std::clamp(milliseconds, 0, 0xFFFF);
    record[*where.position] = static_cast<std::uint8_t>(clamped >> 8);
    record[*where.position + 1] = static_cast<std::uint8_t>(clamped);
}

} // namespace vkm
