#pragma once

#include "fire/fire_macros.h"
#include "macros/macro_recorder.h"
#include "macros/script_editing.h"

#include <QStringList>

namespace vkm {

// The event script of a fire record, in the line form of the macro editor (line 0 a delay-mode line, one
// line per event after it). A record holds at most 32 bytes, its end code included.

// The script of the first `length` - 1 bytes of `record`: "00", then one line per fire event. A byte that
// is no fire event, or an event reaching past the record, is stepped over by one byte.
QStringList fireRecordScript(const FireRecord& record, std::uint16_t length);

// The bytes a script encodes to (end code included), as the record would hold them.
std::size_t fireScriptSize(const QStringList& script);

// Clears the record and stores the script's bytes with the end code from its start; `length` becomes the
// byte count. Refused with the length message, record and length untouched, when they exceed 32 bytes.
WriteResult storeFireScript(const QStringList& script, FireRecord& record, std::uint16_t& length);

// Drops event lines from the end until the script fits a record; whether any was dropped.
bool trimFireScript(QStringList& script);

// The insert kinds of the recording editor, in the order of its list.
enum class FireInsertKind { DelayBefore, DelayAfter, MoveBefore, MoveAfter, RepeatStart, RepeatEnd };

struct FireInsertValue {
    int delay = 50;
    int x = 0;
    int y = 0;
    int repeat = 0;
};

// Inserts one line next to row `row`: a delay or a move before or after it, a repeat start before it or a
// repeat end after it. Refused with the length message, script unchanged, when the record would outgrow
// its 32 bytes; skipped when no row is chosen.
macro::RowChange insertFireRow(QStringList& script, int row, FireInsertKind kind, const FireInsertValue& value);

// Deletes row `row` as the macro editor does; a press or release without its partner is refused with the
// content error and nothing is removed.
macro::RowChange deleteFireRow(QStringList& script, int row);

// What a fire recording takes: the left button only, within a record's 31 event bytes; a press is taken
// only while its release and both delays still fit.
macro::MacroRecorder::Setup fireRecordingSetup(const macro::DelayOptions& delays);

} // namespace vkm
