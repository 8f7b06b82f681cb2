/*
 * Converts the fire-macro area between its bytes and the FireMacros name and record tables. It
 * also builds the default names and records, and writes or imports the area. Split and join use
 * the same offsets: names at 0..159 and records at 160..479. Join never touches bytes 480 and up,
 * so the carried bytes survive a round trip. The tables are the editing form, and writeFireArea
 * and readGunMacroBytes join them into bytes before sending or overlaying.
 */
#include "fire/fire_area.h"

#include "base/file_store.h"
#include "device/memory_commands.h"
#include "image/image_state.h"
#include "macros/library_edits.h"

#include <algorithm>

namespace vkm {

namespace {

constexpr std::size_t ResetBytes = 24; // the reset clears a record up to here

// Each name field is 16 bytes, so record 3's name starts at 48. Records are 32 bytes from 160, so
// record 3 starts at 256.
std::size_t nameOffset(std::size_t record)
{
    return FireNamesOffset + record * NameFieldSize;
}
std::size_t recordOffset(std::size_t record)
{
    return FireRecordsOffset + record * FireRecordSize;
}

// Default record: press, wait t1, repeat {move (0, y), wait t2} with count 0, release, wait 40 ms.
struct DefaultTiming {
    std::uint8_t firstDelay;
    std::uint8_t y;
    std::uint8_t moveDelay;
};
constexpr std::array<DefaultTiming, FireRecordCount> DefaultTimings{{{40, 5, 50},
                                                                     {0, 3, 1},
                                                                     {24, 4, 40},
                                                                     {24, 4, 30},
                                                                     {24, 4, 40},
                                                                     {24, 5, 40},
                                                                     {24, 18, 40},
                                                                     {40, 5, 10},
                                                                     {40, 18, 20},
                                                                     {40, 32, 30}}};
constexpr int RepeatedClickRecord = 1; // record 2: a repeated click with a small move

// The record starts zeroed, so the bytes after the event list are 0x00. A 17-byte list leaves 15
// zero bytes, and fireRecordLength looks for zeros like these to find the record's end.
template <std::size_t N> FireRecord recordOf(const std::array<std::uint8_t, N>& events)
{
    static_assert(N <= FireRecordSize);
    FireRecord record{};
    std::copy(events.begin(), events.end(), record.begin());
    return record;
}

} // namespace

void splitFireArea(FireMacros& fire, const FireArea& area)
{
    for (std::size_t n = 0; n < FireRecordCount; ++n) {
        // Each name is read from the area bytes at its own offset. The record is copied as all 32
        // bytes.
        fire.names[n] = nameFieldAt(area.data() + nameOffset(n));
        std::copy_n(area.begin() + recordOffset(n), FireRecordSize, fire.records[n].begin());
    }
}

void joinFireArea(const FireMacros& fire, FireArea& area)
{
    for (std::size_t n = 0; n < FireRecordCount; ++n) {
        std::copy(fire.names[n].begin(), fire.names[n].end(), area.begin() + nameOffset(n));
        std::copy(fire.records[n].begin(), fire.records[n].end(), area.begin() + recordOffset(n));
    }
}

// An area filled with 0xFF reads as having no names, just as an all-zero field does.
bool isFireNameEmpty(const NameField& field)
{
    return isNameFieldEmpty(field) || (field[0] == 0xFF && field[1] == 0xFF);
}

// Each item keeps its record index, so gaps in the list still map back to the right record.
std::vector<FireNameItem> listedFireMacroNames(const FireMacros& fire)
{
    std::vector<FireNameItem> items;
    for (std::size_t n = 0; n < FireRecordCount; ++n)
        if (!isFireNameEmpty(fire.names[n]))
            items.push_back({static_cast<int>(n), decodeName(fire.names[n])});
    return items;
}

// A record outside 0..9 is ignored and leaves every name as it was.
void setFireMacroName(FireMacros& fire, int record, const QString& text)
{
    if (record >= 0 && record < static_cast<int>(FireRecordCount))
        fire.names[static_cast<std::size_t>(record)] = encodeName(text);
}

// The check covers every listed name, the record's own current name included, so renaming a record
// to the name it already has is refused too. The comparison is exact QString equality.
WriteResult renameFireMacro(FireMacros& fire, int record, const QString& text)
{
    for (const FireNameItem& item : listedFireMacroNames(fire))
        if (item.name == text)
            return WriteResult::refusedWithKey(DuplicateMacroKey);
    setFireMacroName(fire, record, text);
    return WriteResult::ok();
}

// Record 0 is named "Macro1" and record 9 "Macro10".
NameField defaultFireName(int record)
{
    return encodeName(QStringLiteral("Macro%1").arg(record + 1));
}

FireRecord defaultFireRecord(int record)
{
    // at() throws std::out_of_range for a record outside 0..9. Record 1 gets its own event layout.
    // Every other record shares one layout, with timing bytes taken from its table row; record 0,
    // for example, uses 40, 5 and 50.
    const DefaultTiming& t = DefaultTimings.at(static_cast<std::size_t>(record));
    if (record == RepeatedClickRecord)
        return recordOf(std::to_array<std::uint8_t>({0xFD, 0x00, 0xA1, 0xFE, 0x00, t.moveDelay, 0x21, 0xFE, 0x00,
                                                     t.moveDelay, 0x04, 0x00, t.y, 0xFE, 0x00, t.moveDelay, 0xFC}));
    return recordOf(std::to_array<std::uint8_t>({0xA1, 0xFE, 0x00, t.firstDelay, 0xFD, 0x00, 0x04, 0x00, t.y, 0xFE,
                                                 0x00, t.moveDelay, 0xFC, 0x21, 0xFE, 0x00, 0x28}));
}

FireArea defaultFireArea()
{
    FireMacros fire;
    for (std::size_t n = 0; n < FireRecordCount; ++n) {
        fire.names[n] = defaultFireName(static_cast<int>(n));
        fire.records[n] = defaultFireRecord(static_cast<int>(n));
    }
    FireArea area;
    // The area is filled with 0xFF before the join, so the carried bytes 480..511 come out all FF.
    area.fill(0xFF);
    joinFireArea(fire, area);
    return area;
}

void resetFireTables(FireMacros& fire)
{
    for (std::size_t n = 0; n < FireRecordCount; ++n) {
        fire.names[n] = defaultFireName(static_cast<int>(n));
        // Only the tables change. The area copy keeps its old bytes until the next join.
        std::fill_n(fire.records[n].begin(), ResetBytes, 0x00);
    }
}

void readGunMacroBytes(FireMacros& fire, const QByteArray& bytes)
{
    // The current tables are joined into a zeroed area first, so bytes the file does not cover
    // keep their table values. The copy is capped at 480 bytes, so the carried bytes never come
    // from the file. For example, a 200-byte file replaces all ten names and the first 40 bytes of
    // record 0.
    FireArea area{};
    joinFireArea(fire, area);
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(bytes.size()), FireCarriedOffset);
    std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.constData()), count, area.begin());
    splitFireArea(fire, area);
}

bool writeFireArea(ImageState& state, FireMacros& fire, MemoryCommands& commands)
{
    // The join always updates the area copy, even for a mouse that is not I2C and is never
    // written.
    joinFireArea(fire, state.copies.fireArea);
    return state.mouseMemoryType == MemoryType::I2C &&
           commands.writeStored(image::FireArea.offset, state.copies.fireArea);
}

WriteResult importGunMacroFile(ImageState& state, FireMacros& fire, const QString& path, MemoryCommands& commands)
{
    if (state.mouseMemoryType != MemoryType::I2C)
        return WriteResult::skipped();
    // When the file cannot be read, the refusal carries the reader's message and the tables are
    // untouched. After a read, sentResult turns the write's outcome into ok or failed.
    const auto bytes = readWholeFile(path);
    if (!bytes)
        return WriteResult::refused(bytes.message());
    readGunMacroBytes(fire, *bytes);
    return sentResult(writeFireArea(state, fire, commands));
}

} // namespace vkm
