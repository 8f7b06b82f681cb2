/*
 * Edits a macro script held as a list of text lines in which the first line is not a row: row r is
 * line r + 1. Helpers turn lines into display text, build delay, move, repeat and key lines, and
 * replace, delete or insert rows after checking the row's type and the value's range. Deleting a
 * press or release also removes its partner, found by key name. Both delete and insert report the
 * row the editor should select next.
 */
#include "macros/script_editing.h"

#include "base/hex_text.h"
#include "macros/event_lines.h"

#include <algorithm>

namespace vkm::macro {

namespace {

int signedByte(const QString& digits)
{
    // Two hex digits read as a signed byte: "FF" gives 255, shown as -1, while "7F" stays 127.
    const int value = digits.toInt(nullptr, 16);
    return value >= 128 ? value - 256 : value;
}

bool isRowOf(const QStringList& script, int row, std::initializer_list<LineType> types)
{
    // Row r is line r + 1, so the last valid row is size - 2 and the first line can never be
    // edited.
    if (row < 0 || row + 1 >= script.size())
        return false;
    const LineType type = lineType(script[row + 1]);
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The line index of the partner of the press or release at `line`, or nothing.
std::optional<int> partnerLine(const QStringList& script, int line)
{
    // A press looks forward for the next release of the same key name, a release looks backward
    // for the previous press; the search never reaches the first line.
    const bool press = lineType(script[line]) == LineType::Press;
    const QString name = lineKeyName(script[line]);
    const LineType wanted = press ? LineType::Release : LineType::Press;
    const int step = press ? 1 : -1;
    for (int i = line + step; i >= 1 && i < script.size(); i += step)
        if (lineType(script[i]) == wanted && lineKeyName(script[i]) == name)
            return i;
    return std::nullopt;
}

} // namespace

QString rowText(const QString& line)
{
    switch (lineType(line)) {
    case LineType::Press:
    case LineType::Release:
        return lineKeyName(line);
    case LineType::Delay:
        // Delay lines start with "0 ", so the rest is the millisecond count: "0 50" shows "50 ms".
        return line.mid(2) + QStringLiteral(" ms");
    case LineType::Move:
        // X and Y are hex bytes at characters 4-5 and 6-7; "3 04FF01" shows X: -1  Y: 1.
        return QStringLiteral("X: %1  Y: %2").arg(signedByte(line.mid(4, 2))).arg(signedByte(line.mid(6, 2)));
    case LineType::RepeatStart:
        // The count is read unsigned from characters 4-5: "7 FD0A" shows Rep-Start  10.
        return QStringLiteral("Rep-Start  %1").arg(line.mid(4, 2).toInt(nullptr, 16));
    case LineType::RepeatEnd:
        return QStringLiteral("Rep-Stop");
    case LineType::Unknown:
        break;
    }
    return {};
}

int rowCount(const QStringList& script)
{
    // An empty list and a list of one line both have no rows.
    return script.isEmpty() ? 0 : int(script.size()) - 1;
}

QString delayLine(int milliseconds)
{
    return QStringLiteral("0 %1").arg(milliseconds);
}

QString moveLine(int x, int y)
{
    return QStringLiteral("3 04") + hexByte(x) + hexByte(y);
}

QString repeatStartLine(int count)
{
    return QStringLiteral("7 FD") + hexByte(count);
}

QString keyEditLine(bool press, const QString& keyName, std::uint8_t usage)
{
    // A press carries 82 before the usage byte, a release 02.
    return QLatin1String(press ? "1 " : "2 ") + keyName + QLatin1String(" CODE:") + (press ? "82" : "02") +
           hexByte(usage);
}

RowChange deleteRow(QStringList& script, int row)
{
    // An out-of-range row changes nothing and keeps the selection.
    if (row < 0 || row + 1 >= script.size())
        return {WriteResult::skipped(), row};
    const int line = row + 1;
    const LineType type = lineType(script[line]);
    // By default the row above the deleted one is selected next.
    int selectRow = row - 1;
    if (type == LineType::Press || type == LineType::Release) {
        const std::optional<int> partner = partnerLine(script, line);
        // A press or release without a partner is refused and the script is left unchanged.
        if (!partner)
            return {WriteResult::refused(ContentErrorText), row};
        // The later line is removed first so that the earlier index stays valid.
        script.removeAt(std::max(line, *partner));
        script.removeAt(std::min(line, *partner));
        // A release's press above it is removed too, shifting the rows above up by one more;
        // example: a release at row 5 with its press at row 2 selects row 3, the row that stood
        // just above the release.
        if (type == LineType::Release)
            selectRow = row - 2;
    } else {
        script.removeAt(line);
    }
    const int rows = rowCount(script);
    // Clamped into the remaining rows; -1 when no row is left.
    return {WriteResult::ok(), rows == 0 ? -1 : std::clamp(selectRow, 0, rows - 1)};
}

bool editKeyRow(QStringList& script, int row, const QString& keyName, std::uint8_t usage)
{
    if (!isRowOf(script, row, {LineType::Press, LineType::Release}) || keyName.isEmpty())
        return false;
    // The row keeps its press or release kind; only the key name and usage change.
    script[row + 1] = keyEditLine(lineType(script[row + 1]) == LineType::Press, keyName, usage);
    return true;
}

bool editDelayRow(QStringList& script, int row, int milliseconds)
{
    // Delays run from 1 to 65535 ms.
    if (!isRowOf(script, row, {LineType::Delay}) || milliseconds < 1 || milliseconds > 0xFFFF)
        return false;
    script[row + 1] = delayLine(milliseconds);
    return true;
}

bool editMoveRow(QStringList& script, int row, int x, int y)
{
    // X and Y must each fit a signed byte.
    if (!isRowOf(script, row, {LineType::Move}) || x < -128 || x > 127 || y < -128 || y > 127)
        return false;
    script[row + 1] = moveLine(x, y);
    return true;
}

bool editRepeatRow(QStringList& script, int row, int count)
{
    // Counts from 1 to 254 are taken.
    if (!isRowOf(script, row, {LineType::RepeatStart}) || count < 1 || count > 254)
        return false;
    script[row + 1] = repeatStartLine(count);
    return true;
}

bool insertsBefore(InsertKind kind)
{
    return kind == InsertKind::DelayFront || kind == InsertKind::KeyFront || kind == InsertKind::MoveFront ||
           kind == InsertKind::RepeatStart;
}

RowChange insertRow(QStringList& script, int row, InsertKind kind, const InsertValue& value, int streamLength)
{
    // Key inserts are not handled here and change nothing.
    if (row < 0 || row + 1 >= script.size() || kind == InsertKind::KeyFront || kind == InsertKind::KeyBack)
        return {WriteResult::skipped(), row};
    QString line;
    // room is the stream length at which the insert is refused: 253 for delay, move and
    // repeat-start lines, 255 for the "8 FC" line any other kind inserts.
    int room = 253;
    switch (kind) {
    case InsertKind::DelayFront:
    case InsertKind::DelayBack:
        line = delayLine(value.delay);
        break;
    case InsertKind::MoveFront:
    case InsertKind::MoveBack:
        line = moveLine(value.x, value.y);
        break;
    case InsertKind::RepeatStart:
        line = repeatStartLine(value.repeat);
        break;
    default:
        line = QStringLiteral("8 FC");
        room = 255;
        break;
    }
    // Example: a stream of 253 bytes refuses a delay insert but still takes the "8 FC" line.
    if (streamLength >= room)
        return {WriteResult::refusedWithKey(LengthMessageKey), row};
    // Front kinds and RepeatStart take the row's place and push it down, the others go after it;
    // the returned row is the new line's.
    const int newRow = insertsBefore(kind) ? row : row + 1;
    script.insert(newRow + 1, line);
    return {WriteResult::ok(), newRow};
}

} // namespace vkm::macro
