#pragma once

#include "image/write_result.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace vkm::macro {

// Editing an event script (event_lines.h): line 0 is the delay-mode line, row r of the editor is line r+1.
// Every operation names rows, checks its own limits and leaves the script unchanged when it refuses.

// The text a row shows: the key name, "120 ms", "X: -2  Y: 10", "Rep-Start  10" or "Rep-Stop".
QString rowText(const QString& line);

int rowCount(const QStringList& script);

// "Macro Content Error": a press or release whose partner is missing cannot be deleted.
inline const QString ContentErrorText = QStringLiteral("Macro Content Error");
// "Macro bin length out of range": the stream would grow past what the mouse takes.
inline const QString LengthMessageKey = QStringLiteral("Str103");

struct RowChange {
    WriteResult result;
    int selectRow = -1; // the row to select afterwards; -1 when the script has no rows
};

// Deletes row `row`. A press goes with the first later release of the same key, a release with the nearest
// earlier press of the same key; any other row goes alone (repeat brackets are not kept paired).
RowChange deleteRow(QStringList& script, int row);

// The edits of one row; each keeps the row's type and refuses a row of another type.
bool editKeyRow(QStringList& script, int row, const QString& keyName, std::uint8_t usage);
bool editDelayRow(QStringList& script, int row, int milliseconds);
bool editMoveRow(QStringList& script, int row, int x, int y);
bool editRepeatRow(QStringList& script, int row, int count);

// The insert kinds, in the order of the insert panel's list.
enum class InsertKind { DelayFront, DelayBack, KeyFront, KeyBack, MoveFront, MoveBack, RepeatStart, RepeatEnd };

bool insertsBefore(InsertKind kind);

// The value an insert carries: a delay, a move's X and Y, or a repeat count.
struct InsertValue {
    int delay = 50;
    int x = 12;
    int y = 12;
    int repeat = 10;
};

// Inserts a delay, move, repeat start or repeat end next to row `row` of a macro whose stream is
// `streamLength` bytes (end code included). Refused with Str103 when the stream would outgrow its room
// (delay, move and repeat start need fewer than 253 bytes, repeat end fewer than 255). Key inserts are
// made by insert recording and are refused here.
RowChange insertRow(QStringList& script, int row, InsertKind kind, const InsertValue& value, int streamLength);

// The lines of the events themselves.
QString delayLine(int milliseconds);
QString moveLine(int x, int y);
QString repeatStartLine(int count);
QString keyEditLine(bool press, const QString& keyName, std::uint8_t usage);

} // namespace vkm::macro
