/*
 * Checks how a fire record's length is found and where its count, X, Y and fire time lie in its
 * bytes. The length is the position of the first of three zero bytes plus one, or the previous
 * length when no such run exists. readFireParameters walks the record up to that length, and the
 * write functions change only positions it found.
 */
#include "fire/fire_area.h"
#include "fire/fire_record.h"

#include "fire_record_bytes.h"

#include <gtest/gtest.h>

namespace vkm {
namespace {

TEST(FireRecordLength, FirstOfThreeZeroBytesPlusOne)
{
    EXPECT_EQ(fireRecordLength(defaultFireRecord(0), 0), 18);
    // An all-zero record has its three zeros at 0, so its length is 1.
    EXPECT_EQ(fireRecordLength(FireRecord{}, 7), 1);
    EXPECT_EQ(fireRecordLength(recordOf({0xFE, 0x00, 0x00, 0x00}), 0), 2); // a zero delay looks like the end
    FireRecord full;
    full.fill(0xA1);
    full[31] = 0x00;
    full[30] = 0x00;
    // Bytes 30 and 31 make only two zeros before the end, so the given 23 is kept.
    EXPECT_EQ(fireRecordLength(full, 23), 23); // no three zeros: previous length kept
}

TEST(FireRecordParameters, DefaultRecordsReadTheirValues)
{
    struct Expected {
        int y;
        int time;
    };
    const Expected expected[] = {{5, 50}, {3, 1},   {4, 40}, {4, 30},  {4, 40},
                                 {5, 40}, {18, 40}, {5, 10}, {18, 20}, {32, 30}};
    for (int n = 0; n < 10; ++n) {
        SCOPED_TRACE(n + 1);
        const FireRecord record = defaultFireRecord(n);
        const FireParameters p = readFireParameters(record, fireRecordLength(record, 0));
        EXPECT_EQ(p.count.value, 0);
        EXPECT_EQ(p.x.value, 0);
        EXPECT_EQ(p.y.value, expected[n].y);
        EXPECT_EQ(p.time.value, expected[n].time);
    }
    const FireParameters first = readFireParameters(defaultFireRecord(0), 18);
    // In the default first record the count sits at 5, the move code at 6 with X at 7 and Y at 8,
    // and the fire time at 10 and 11.
    EXPECT_EQ(first.count.position, 5u);
    EXPECT_EQ(first.x.position, 7u);
    EXPECT_EQ(first.y.position, 8u);
    EXPECT_EQ(first.time.position, 10u); // the 40 ms delay before the move is not the fire time
}

TEST(FireRecordParameters, EditsOverwriteOnlyFoundPositions)
{
    FireRecord record = defaultFireRecord(0);
    const FireParameters p = readFireParameters(record, 18);
    writeFireParameter(record, p.x, -3);
    writeFireParameter(record, p.y, 4);
    writeFireTime(record, p.time, 300);
    writeFireParameter(record, p.count, 7);
    EXPECT_EQ(record[6], 0x04);
    EXPECT_EQ(record[7], 0xFD);
    EXPECT_EQ(record[8], 0x04);
    // 300 ms is written high byte first: 0x01 at 10 and 0x2C at 11.
    EXPECT_EQ(record[10], 0x01);
    EXPECT_EQ(record[11], 0x2C);
    EXPECT_EQ(record[5], 7);
    const FireParameters again = readFireParameters(record, 18);
    EXPECT_EQ(again.x.value, -3);
    EXPECT_EQ(again.time.value, 300);

    FireRecord noMove = recordOf({0xA1, 0xFE, 0x00, 0x28, 0x21});
    const FireRecord before = noMove;
    const FireParameters none = readFireParameters(noMove, fireRecordLength(noMove, 0));
    // Without a move no position is found, and the later writes leave the record as it was.
    EXPECT_FALSE(none.x.position || none.y.position || none.time.position);
    EXPECT_EQ(none.time.value, 0);
    writeFireParameter(noMove, none.x, 9);
    writeFireTime(noMove, none.time, 9);
    EXPECT_EQ(noMove, before);
}

TEST(FireRecordParameters, WalkStepsOverUnknownBytesAndStaysInsideTheRecord)
{
    // The unknown bytes 0x55 and 0x99 are stepped over; the move 04 01 02 and the delay right
    // after it are found.
    const FireRecord record = recordOf({0x55, 0x04, 0x01, 0x02, 0x99, 0xFE, 0x00, 0x10, 0xFE, 0x00, 0x20});
    const FireParameters p = readFireParameters(record, 12);
    EXPECT_EQ(p.x.value, 1);
    EXPECT_EQ(p.y.value, 2);
    EXPECT_EQ(p.time.value, 0x10); // the second delay after the same move is not a fire time

    FireRecord edge{};
    edge.fill(0x77);
    edge[30] = 0x04; // a move whose Y byte would lie past the record
    // The length 0xFFFF is held to the record, and a move at byte 30 would need bytes 31 and 32,
    // so X gets no position.
    const FireParameters cut = readFireParameters(edge, 0xFFFF);
    EXPECT_FALSE(cut.x.position);
}

} // namespace
} // namespace vkm
