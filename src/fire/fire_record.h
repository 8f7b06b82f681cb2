#pragma once

#include "fire/fire_macros.h"

#include <cstdint>
#include <optional>

namespace vkm {

// The length of a fire record: the position of the first of three consecutive zero bytes, plus one (the
// end code). When the record has no such place, `previous` stays in force.
std::uint16_t fireRecordLength(const FireRecord& record, std::uint16_t previous);

// The four values the fire page edits in place, each with the byte position it was found at. A value the
// walk did not find has no position and reads 0.
struct FireParameter {
    int value = 0;
    std::optional<std::size_t> position;
};

struct FireParameters {
    FireParameter count; // count byte of the last repeat start
    FireParameter x;     // X and Y bytes of the last pointer move (signed)
    FireParameter y;
    FireParameter time; // 16-bit value of the first delay after that move
};

// Walks the record from its start up to (not including) the last byte of `length`, event by event. A byte
// that is none of the fire codes is stepped over by one byte; an event reaching past the record ends the
// walk.
FireParameters readFireParameters(const FireRecord& record, std::uint16_t length);

// Overwrites the bytes of a found value (the time as two bytes, high first; X and Y as two's-complement
// bytes); a value without a position changes nothing.
void writeFireParameter(FireRecord& record, const FireParameter& where, int value);
void writeFireTime(FireRecord& record, const FireParameter& where, int milliseconds);

} // namespace vkm
