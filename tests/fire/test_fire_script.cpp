/*
 * Checks how a fire record becomes a list of script lines and back, how lines are inserted and
 * deleted within the 32-byte record, how clicks are recorded, how the fire script list is kept and
 * how gun macro files are listed and read. Each script starts with a header line, then one line
 * per event, a digit for its kind and its bytes. storeFireScript refuses a script that outgrows
 * the record and leaves the record and length as they were; trimFireScript shortens such a script.
 * Errors come back in a WriteResult by message key or text.
 */
#include "fire/fire_area.h"
#include "fire/fire_script.h"
#include "fire/fire_script_list.h"
#include "fire/gun_macro_file.h"

#include "fire_record_bytes.h"

#include <gtest/gtest.h>

namespace vkm {
namespace {

TEST(FireRecordScript, DecodesTheDefaultRecordEventByEvent)
{
    // Delay bytes FE 00 28 and FE 00 32 show as 40 and 50 ms; the repeat start FD 00 carries count
    // 0 and FC ends the repeat.
    EXPECT_EQ(fireRecordScript(defaultFireRecord(0), 18),
              (QStringList{"00", "1 LeftKey CODE:00A1", "0 40", "7 FD00", "3 040005", "0 50", "8 FC",
                           "2 LeftKey CODE:0021", "0 40"}));
}

TEST(FireRecordScript, StepsOverUnknownAndCutOffBytes)
{
    const struct {
        FireRecord record;
        std::uint16_t length;
        QStringList script;
    } cases[] = {
        {recordOf({0x55, 0xA1, 0x99, 0x21, 0x00}), 5, {"00", "1 LeftKey CODE:00A1", "2 LeftKey CODE:0021"}},
        {recordOf({0x81, 0x01, 0xFC, 0x00}), 4, {"00", "8 FC"}}, // a modifier event is no fire event
        {recordOf({0xA1}), 1, {"00"}},
        {recordOf({0xA1, 0x21}), 0, {"00"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fireRecordScript(c.record, c.length), c.script);
    FireRecord endsInADelay;
    endsInADelay.fill(0xFC);
    endsInADelay[31] = 0xFE; // its parameters would lie past the record
    // 31 repeat-end lines plus the header; the delay code at byte 31 gives no line, and the length
    // 40 is held to the 32 bytes.
    EXPECT_EQ(fireRecordScript(endsInADelay, 40).size(), 1 + 31);
}

TEST(FireRecordScript, RecordedClickStoresItsBytesAndLength)
{
    FireRecord record = defaultFireRecord(3);
    std::uint16_t length = 18;
    ASSERT_TRUE(storeFireScript({"10", "1 LeftKey CODE:00A1", "0 120", "2 LeftKey CODE:0021"}, record, length).done());
    // "0 120" is stored as FE 00 78; five event bytes plus the end zero give length 6.
    EXPECT_EQ(record, recordOf({0xA1, 0xFE, 0x00, 0x78, 0x21, 0x00}));
    EXPECT_EQ(length, 6);
    // A script with only its header clears the record and sets the length to 1.
    ASSERT_TRUE(storeFireScript({"10"}, record, length).done());
    EXPECT_EQ(record, FireRecord{});
    EXPECT_EQ(length, 1);
}

// Each delay line takes 3 bytes in the record, with 1 to count ms.
QStringList delays(int count)
{
    QStringList script{"10"};
    for (int i = 0; i < count; ++i)
        script << QStringLiteral("0 %1").arg(i + 1);
    return script;
}

TEST(FireRecordScript, AScriptPastThirtyTwoBytesIsRefusedAndTrimmed)
{
    FireRecord record = defaultFireRecord(0);
    std::uint16_t length = 18;
    QStringList eleven = delays(11); // 33 bytes with the end code
    const WriteResult refused = storeFireScript(eleven, record, length);
    // Refused before any change: record and length stay those of the default record.
    EXPECT_FALSE(refused.done());
    EXPECT_EQ(refused.messageKey, macro::LengthMessageKey);
    EXPECT_EQ(record, defaultFireRecord(0));
    EXPECT_EQ(length, 18);

    EXPECT_TRUE(trimFireScript(eleven));
    EXPECT_EQ(eleven, delays(10));
    EXPECT_EQ(fireScriptSize(eleven), 31u);
    // A script that already fits gives nothing to trim.
    EXPECT_FALSE(trimFireScript(eleven));
}

TEST(FireScriptInsert, PlacesEachKindAndRefusesWhatOutgrowsTheRecord)
{
    const QStringList click{"00", "1 LeftKey CODE:00A1", "2 LeftKey CODE:0021"};
    const struct {
        FireInsertKind kind;
        int row;
        QString line;
        int line_at;
        int selected;
    } cases[] = {
        {FireInsertKind::DelayBefore, 1, "0 70", 2, 1},    {FireInsertKind::DelayAfter, 0, "0 70", 2, 1},
        {FireInsertKind::MoveBefore, 0, "3 04FBF9", 1, 0}, {FireInsertKind::MoveAfter, 1, "3 04FBF9", 3, 2},
        {FireInsertKind::RepeatStart, 0, "7 FD0C", 1, 0},  {FireInsertKind::RepeatEnd, 1, "8 FC", 3, 2},
    };
    for (const auto& c : cases) {
        QStringList script = click;
        // The parameters are a 70 ms delay, a move of -5 and -7 and a repeat count of 12 (0x0C);
        // rows count events after the header, so row r is script line r + 1 and selectRow names
        // the new line as a row.
        const macro::RowChange change = insertFireRow(script, c.row, c.kind, {70, -5, -7, 12});
        ASSERT_TRUE(change.result.done());
        EXPECT_EQ(script.value(c.line_at), c.line);
        EXPECT_EQ(change.selectRow, c.selected);
    }
    QStringList full = delays(10); // 31 bytes with the end code: one more byte fills the record
    // The repeat end adds one byte, taking the script from 31 to the full 32.
    ASSERT_TRUE(insertFireRow(full, 9, FireInsertKind::RepeatEnd, {}).result.done());
    EXPECT_EQ(fireScriptSize(full), FireRecordSize);
    const QStringList filled = full;
    EXPECT_EQ(insertFireRow(full, 0, FireInsertKind::DelayAfter, {}).result.messageKey, macro::LengthMessageKey);
    EXPECT_EQ(full, filled);
    QStringList empty{"00"};
    // A script of only its header has no row 0 to insert at.
    EXPECT_FALSE(insertFireRow(empty, 0, FireInsertKind::DelayBefore, {}).result.done());
}

TEST(FireScriptDelete, RemovesPairsAndRefusesAnUnpairedPress)
{
    QStringList script{"00", "1 LeftKey CODE:00A1", "0 40", "2 LeftKey CODE:0021", "0 40"};
    // Deleting the press also deletes its release, and the delays stay.
    EXPECT_TRUE(deleteFireRow(script, 0).result.done());
    EXPECT_EQ(script, (QStringList{"00", "0 40", "0 40"}));
    QStringList unpaired{"00", "1 LeftKey CODE:00A1", "0 40"};
    const macro::RowChange refused = deleteFireRow(unpaired, 0);
    EXPECT_EQ(refused.result.message, macro::ContentErrorText);
    EXPECT_EQ(unpaired.size(), 3);
}

TEST(FireRecordingSetup, TakesTheLeftButtonOnlyWithinTheRecord)
{
    QStringList script;
    qint64 now = 0;
    // The clock is the lambda, so the test moves time by hand between events.
    macro::MacroRecorder recorder([&now] { return now; });
    recorder.start(script, fireRecordingSetup({macro::DelayMode::Recorded, 50}));
    // The loop ends after ten clicks or once the recorder stops, as it does when the record is
    // full.
    for (int click = 0; click < 10 && recorder.recording(); ++click) {
        recorder.buttonPressed(macro::MouseButton::Right);
        recorder.buttonPressed(macro::MouseButton::Left);
        now += 120;
        recorder.buttonReleased(macro::MouseButton::Left);
        now += 30;
    }
    // Right presses are left out, presses and releases stay paired, and the recorded 120 ms
    // appears as the first delay.
    EXPECT_TRUE(script.filter(QStringLiteral("Right")).isEmpty());
    EXPECT_LE(fireScriptSize(script), FireRecordSize);
    EXPECT_EQ(script.filter(QStringLiteral("00A1")).size(), script.filter(QStringLiteral("0021")).size());
    EXPECT_EQ(script.mid(0, 4), (QStringList{"10", "1 LeftKey CODE:00A1", "0 120", "2 LeftKey CODE:0021"}));
}

TEST(FireScriptList, AddsUpToTenAndDeletesDownToZeroCodes)
{
    FireScripts scripts;
    scripts.codes.fill(QStringLiteral("00000000"));
    for (int k = 0; k < 10; ++k)
        EXPECT_TRUE(addFireScript(scripts, QStringLiteral("0b00%1").arg(k + 1, 2, 10, QLatin1Char('0'))));
    EXPECT_FALSE(addFireScript(scripts, QStringLiteral("0B000100")));
    EXPECT_EQ(scripts.codes[0], "0B0001");
    // The deleted slot is closed by moving later codes up, so index 3 now holds the old index 4
    // and the last slot is free; here the returned index is one below the deleted one, 0 when the
    // first of several goes and -1 when the last item goes.
    EXPECT_EQ(deleteFireScript(scripts, 3), 2);
    EXPECT_EQ(scripts.codes[3], "0B0005");
    EXPECT_EQ(scripts.codes[9], "00000000");
    while (fireScriptItemCount(scripts) > 1)
        deleteFireScript(scripts, 0);
    EXPECT_EQ(deleteFireScript(scripts, 0), -1);
    for (const QString& code : scripts.codes)
        EXPECT_EQ(code, "00000000");
}

TEST(FireScriptList, AddingToAFileWithGapsKeepsEveryCode)
{
    FireScripts scripts;
    scripts.codes.fill(QStringLiteral("00000000"));
    scripts.codes[0] = QStringLiteral("0B000100");
    scripts.codes[2] = QStringLiteral("0B020100");
    EXPECT_TRUE(addFireScript(scripts, QStringLiteral("0B030100")));
    // A new code takes the first free slot, here 1, and codes after it keep their place.
    EXPECT_EQ(scripts.codes[1], "0B030100");
    EXPECT_EQ(scripts.codes[2], "0B020100");
    EXPECT_EQ(deleteFireScript(scripts, 0), 0);
    EXPECT_EQ(scripts.codes[0], "0B030100");
}

FireMacros defaultFireMacros()
{
    FireMacros fire;
    splitFireArea(fire, defaultFireArea());
    return fire;
}

TEST(GunMacroFile, OneRecordsFileBringsOnlyThatRecordBack)
{
    FireMacros fire = defaultFireMacros();
    const QByteArray all = gunMacroFileBytes(fire);
    ASSERT_EQ(all.size(), 480);
    EXPECT_EQ(listedGunMacroSlots(all).records.size(), 10u);

    const QByteArray four = gunMacroFileBytes(fire, 3);
    const GunMacroSlots listed = listedGunMacroSlots(four);
    ASSERT_TRUE(listed.error.isEmpty());
    EXPECT_EQ(listed.records, std::vector<int>{3});
    FireMacros other;
    // Only the listed record 3 and its name are copied, so record 2 of the new FireMacros stays
    // zero.
    applyGunMacroSlots(other, four, listed);
    EXPECT_EQ(other.records[3], fire.records[3]);
    EXPECT_EQ(other.names[3], fire.names[3]);
    EXPECT_EQ(other.records[2], FireRecord{});
}

TEST(GunMacroFile, RefusesShortFilesEmptyListsAndRecordsWithoutAnEnd)
{
    FireMacros fire = defaultFireMacros();
    // Filling record 4 with 0xFC leaves it no zero end, so the file reports record 5, counting
    // from one.
    fire.records[4].fill(0xFC);
    const QByteArray endless = gunMacroFileBytes(fire);
    const struct {
        QByteArray bytes;
        QString error;
    } cases[] = {
        {endless.left(479), "This is no gun macro file: it holds 479 bytes, not 480."},
        {QByteArray(480, '\0'), "The file lists no fire macro."},
        {endless, "Record 5 of the file has no end within its 32 bytes."},
    };
    for (const auto& c : cases) {
        const GunMacroSlots listed = listedGunMacroSlots(c.bytes);
        EXPECT_EQ(listed.error, c.error);
        // Any error leaves the list of records empty.
        EXPECT_TRUE(listed.records.empty());
    }
}

TEST(FireMacroRename, TakesANewNameAndRefusesAListedOne)
{
    FireMacros fire = defaultFireMacros();
    EXPECT_TRUE(renameFireMacro(fire, 2, QStringLiteral("Gun")).done());
    EXPECT_EQ(listedFireMacroNames(fire)[2].name, "Gun");
    const WriteResult refused = renameFireMacro(fire, 3, QStringLiteral("Macro1"));
    // A name already listed is refused with key Str106, and record 3 keeps "Macro4".
    EXPECT_EQ(refused.messageKey, "Str106");
    EXPECT_EQ(listedFireMacroNames(fire)[3].name, "Macro4");
}

} // namespace
} // namespace vkm
