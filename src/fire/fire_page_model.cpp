/*
 * Clamps typed values and keeps the fire page's columns in step with the fire records and section
 * copies. choosePreset must run before the setters use a column. It recomputes each record length
 * and walks the record for parameter positions, which setCount, setX, setY and setTime then
 * overwrite in place. Offsets are stored in the User copy and colours in the Vendor copy, both
 * addressed by the column's record number. A motion value and its offset are clamped against each
 * other, so their sum stays within -128..127.
 */
#include "fire/fire_page_model.h"

#include "fire/gun_presets.h"

#include <algorithm>

namespace vkm {

namespace {

constexpr int SignedLow = -128;
constexpr int SignedHigh = 127;

} // namespace

int clampFireCount(int typed)
{
    return std::clamp(typed, 0, 0xFF);
}

int clampFireTime(int typed)
{
    return std::clamp(typed, 0, 0xFFFF);
}

int clampFireAxis(int typed, int otherOfAxis)
{
    // Example: typed 100 with an offset of 50 gives a sum of 150, which is over 127, so the result
    // is 77. Typed -200 with an offset of 0 gives -128.
    const int value = std::clamp(typed, SignedLow, SignedHigh);
    if (value + otherOfAxis > SignedHigh)
        return SignedHigh - otherOfAxis;
    if (value + otherOfAxis < SignedLow)
        return SignedLow - otherOfAxis;
    return value;
}

void FirePageModel::choosePreset(int preset)
{
    // An out-of-range preset is clamped into the valid range. Resetting columns_ makes columns
    // beyond this preset's count read as empty parameters.
    preset_ = std::clamp(preset, 0, GunPresetCount - 1);
    columns_ = {};
    for (int c = 0; c < columnCount(); ++c) {
        const auto r = std::size_t(columnRecord(c));
        // The old length is passed as `previous`, so a record without three zero bytes keeps its
        // earlier length.
        fire_.lengths[r] = fireRecordLength(fire_.records[r], fire_.lengths[r]);
        columns_[std::size_t(c)] = readFireParameters(fire_.records[r], fire_.lengths[r]);
    }
}

int FirePageModel::columnCount() const
{
    return gunPreset(preset_).columns;
}

int FirePageModel::columnRecord(int column) const
{
    // The column is clamped, so a column past the run maps to the run's last record.
    return gunPreset(preset_).firstRecord + std::clamp(column, 0, columnCount() - 1);
}

std::uint8_t& FirePageModel::offsetByte(std::size_t base, int column)
{
    // Each base has one byte per record, indexed by record number, in the User copy.
    return copies_.user[base + std::size_t(columnRecord(column))];
}

int FirePageModel::offsetX(int column) const
{
    return fireOffsetX(copies_.user, columnRecord(column));
}

int FirePageModel::offsetY(int column) const
{
    return fireOffsetY(copies_.user, columnRecord(column));
}

FirePageModel::Colour FirePageModel::colour(int column) const
{
    const std::size_t at = RecordColourOffset + 3 * std::size_t(columnRecord(column));
    return {copies_.vendor[at], copies_.vendor[at + 1], copies_.vendor[at + 2]};
}

void FirePageModel::setColour(int column, const Colour& colour)
{
    const std::size_t at = RecordColourOffset + 3 * std::size_t(columnRecord(column));
    copies_.vendor[at] = colour.red;
    copies_.vendor[at + 1] = colour.green;
    copies_.vendor[at + 2] = colour.blue;
}

int FirePageModel::setCount(int column, int typed)
{
    // at() throws std::out_of_range for a column of 3 or more. A parameter without a found
    // position keeps its new value in the column, but the record is not changed.
    FireParameter& count = columns_.at(std::size_t(column)).count;
    count.value = clampFireCount(typed);
    writeFireParameter(record(column), count, count.value);
    return count.value;
}

int FirePageModel::setX(int column, int typed)
{
    FireParameter& x = columns_.at(std::size_t(column)).x;
    // The clamp uses this record's current X offset, so X plus its offset stays within the signed
    // byte range.
    x.value = clampFireAxis(typed, offsetX(column));
    writeFireParameter(record(column), x, x.value);
    return x.value;
}

int FirePageModel::setY(int column, int typed)
{
    FireParameter& y = columns_.at(std::size_t(column)).y;
    y.value = clampFireAxis(typed, offsetY(column));
    writeFireParameter(record(column), y, y.value);
    return y.value;
}

int FirePageModel::setOffsetX(int column, int typed)
{
    // The offset is clamped against the column's X value and stored as a two's-complement byte, so
    // -3 becomes 0xFD.
    const int value = clampFireAxis(typed, parameters(column).x.value);
    offsetByte(FireOffsetXByte, column) = static_cast<std::uint8_t>(value);
    return value;
}

int FirePageModel::setOffsetY(int column, int typed)
{
    const int value = clampFireAxis(typed, parameters(column).y.value);
    offsetByte(FireOffsetYByte, column) = static_cast<std::uint8_t>(value);
    return value;
}

int FirePageModel::setTime(int column, int typed)
{
    FireParameter& time = columns_.at(std::size_t(column)).time;
    time.value = clampFireTime(typed);
    // The time is written as two bytes, high byte first.
    writeFireTime(record(column), time, time.value);
    return time.value;
}

} // namespace vkm
