/*
 * Tests for the engineering page: the table of named fields, how text typed into a field is
 * filtered or corrected, and how each write reaches the mouse. Each fixture test starts from the
 * shipped image held in `copies` and in the mouse double, so reads are checked against known
 * bytes. Writes are checked as the exact reports the mouse double received, then as the bytes it
 * stored. Option selectors, controller memory bytes and signed recoil offsets get the same read,
 * write and refuse checks.
 */
#include "settings_fixture.h"

#include "settings/controller_data.h"
#include "settings/device_options.h"
#include "settings/engineering_fields.h"
#include "settings/recoil_offsets.h"

namespace vkm::test {
namespace {

using EngineeringFieldsTest = SettingsTest;

// Looks a field up by name and records a failure naming it when the lookup finds nothing, so a
// missing table entry shows up under its own name.
const EngineeringField& field(const char* name)
{
    const EngineeringField* found = findEngineeringField(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

TEST(EngineeringFieldTable, NamesOffsetsAndRules)
{
    // The table holds exactly 38 fields, so adding or dropping one breaks this count.
    EXPECT_EQ(engineeringFields().size(), 38u);
    struct Case {
        const char* name;
        std::uint16_t offset;
        std::uint8_t width;
    };
    // Each case gives a field's byte offset and width in the image. VID and pid are two bytes at 0
    // and 2, USBDesc is sixteen bytes from 111, VendorID and ProductID are single bytes at 484 and
    // 485.
    for (const Case& c :
         {Case{"edt_VID", 0, 2}, Case{"pid", 2, 2}, Case{"USBDesc", 111, 16}, Case{"VendorID", 484, 1},
          Case{"ProductID", 485, 1}, Case{"Avg_lb_lq", 9, 1}, Case{"Misc_G8CorBit", 39, 1}, Case{"LEDInit1", 41, 1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(field(c.name).offset, c.offset);
        EXPECT_EQ(field(c.name).width, c.width);
    }
    // Lookup needs the whole name: "Avg" is only the start of "Avg_lb_lq" and finds nothing.
    EXPECT_EQ(findEngineeringField("Avg"), nullptr);
    // The short name VID finds the field whose control name is edt_VID, so both spellings reach
    // the field.
    EXPECT_EQ(field("VID").controlName(), "edt_VID");
}

TEST(EngineeringFieldTable, TypedTextIsFilteredCorrectedOrHeldBack)
{
    struct Case {
        const char* field;
        QString typed;
        bool writes;
        QString corrected; // empty: the text stays
    };
    // VID and PID take exactly four hex digits, so "1BC" is held back and "1bcg" is not hex.
    // VendorID is decimal and capped at one byte, so 300 is corrected to 255, and empty text still
    // writes. MaxShut is a one-byte hex field, so "1FF" becomes "FF". USBDesc allows at most
    // sixteen characters and refuses a tab.
    const Case cases[] = {
        {"VID", "1BC", false, {}},           {"VID", "1BCF", true, {}},
        {"VID", "1bcg", false, {}},          {"PID", "08B8", true, {}},
        {"VendorID", "300", true, "255"},    {"VendorID", "255", true, {}},
        {"VendorID", "", true, {}},          {"VendorID", "1a", false, {}},
        {"MaxShut", "1FF", true, "FF"},      {"MaxShut", "fe", true, {}},
        {"USBDesc", "Mouse", true, {}},      {"USBDesc", "seventeen letters", false, {}},
        {"USBDesc", "tab\there", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed.toStdString());
        const FieldEntry entry = fieldEntry(field(c.field), c.typed);
        EXPECT_EQ(entry.writes, c.writes);
        // A missing correction compares as an empty string, which is why an empty `corrected` in a
        // case means the text stays as typed.
        EXPECT_EQ(entry.corrected.value_or(QString()), c.corrected);
    }
    // A zero value shows as empty text in both hex and decimal, and hex text has no leading zeros:
    // 0x0C shows as "C".
    EXPECT_EQ(hexFieldText(0), "");
    EXPECT_EQ(hexFieldText(0x0C), "C");
    EXPECT_EQ(decimalFieldText(0), "");
    // Reading back, empty hex text counts as 0, while a non-hex digit gives no value at all.
    EXPECT_EQ(hexFieldValue(""), 0);
    EXPECT_EQ(hexFieldValue("7g"), std::nullopt);
}

// VID reads "1BCF" from the shipped image. A three-digit VID is not written and sends nothing.
// Each full ID goes out as one live write of two bytes, high byte first: 12AB becomes 0x12, 0xAB
// at offset 0. Lowercase "00c1" for PID is accepted and lands at offset 2.
TEST_F(EngineeringFieldsTest, UsbIdsAreOneLiveWriteOfTwoBytes)
{
    EXPECT_EQ(fieldText(field("VID"), copies), "1BCF");
    EXPECT_FALSE(writeEngineeringField(target(), field("VID"), "1BC").done());
    EXPECT_TRUE(mouse.sentReports().empty());
    EXPECT_TRUE(writeEngineeringField(target(), field("VID"), "12AB").done());
    EXPECT_TRUE(writeEngineeringField(target(), field("PID"), "00c1").done());
    EXPECT_EQ(mouse.sentReports(), (std::vector{liveWrite(0, 0x12, 0xAB, 0, 2), liveWrite(2, 0x00, 0xC1, 0, 2)}));
    EXPECT_EQ(storedBytes(0, 4), (std::vector<std::uint8_t>{0x12, 0xAB, 0x00, 0xC1}));
    EXPECT_EQ(fieldValue(field("VID"), copies), 0x12AB);
}

TEST_F(EngineeringFieldsTest, DeviceTextClearsItsSixteenBytesInSixWrites)
{
    // "Mouse" fills five of the sixteen bytes. The field goes out in three-byte live writes at
    // 111, 114, 117, 120 and 123, then a single byte at 126 (5×3+1 = 16). The zeros after the text
    // overwrite whatever longer text was stored before.
    EXPECT_TRUE(writeEngineeringField(target(), field("USBDesc"), "Mouse").done());
    EXPECT_EQ(mouse.sentReports(),
              (std::vector{liveWrite(111, 'M', 'o', 'u', 3), liveWrite(114, 's', 'e', 0, 3), liveWrite(117, 0, 0, 0, 3),
                           liveWrite(120, 0, 0, 0, 3), liveWrite(123, 0, 0, 0, 3), liveWrite(126, 0, 0, 0, 1)}));
    std::vector<std::uint8_t> expected{'M', 'o', 'u', 's', 'e'};
    expected.resize(16, 0);
    EXPECT_EQ(storedBytes(111, 16), expected);
    EXPECT_EQ(fieldText(field("USBDesc"), copies), "Mouse");
    // After the six partial writes the stored image still passes the fixture's section check.
    EXPECT_TRUE(storedSectionsValid());
}

TEST_F(EngineeringFieldsTest, IdentityCodesStoreTheIdentityBlockOfAnI2CMouseOnly)
{
    // 300 is refused here at write time, even though typing the same text only corrects it to 255.
    EXPECT_EQ(writeEngineeringField(target(), field("VendorID"), "300").outcome, WriteResult::Outcome::Refused);
    EXPECT_TRUE(mouse.sentReports().empty());
    // Changing one identity byte sends three reports. The first is a stored write of the whole
    // twelve-byte identity block at 484, and the mouse's block then matches `copies.identity`.
    EXPECT_TRUE(writeEngineeringField(target(), field("ProductID"), "171").done());
    EXPECT_EQ(copies.identity[1], 171);
    const std::vector<FeatureReport> sent = mouse.sentReports();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], storedWriteCommand(484, 12));
    EXPECT_EQ(storedBytes(484, 12), slice(copies.identity, 0, 12));

    mouse.clearFrames();
    // With a Flash target the identity byte changes only in the copies and no report is sent.
    SettingTarget flash{copies, memory, MemoryType::Flash};
    EXPECT_TRUE(writeEngineeringField(flash, field("VendorID"), "7").done());
    EXPECT_EQ(copies.identity[0], 7);
    EXPECT_TRUE(mouse.sentReports().empty());
}

TEST_F(EngineeringFieldsTest, SensorRegistersAndLedInitialValuesAreSingleBytes)
{
    // One-byte fields read back as hex from the shipped image: Avg_lb_lq is 0x20 and LEDInit0 is
    // 0x1C.
    EXPECT_EQ(fieldText(field("Avg_lb_lq"), copies), "20");
    EXPECT_EQ(fieldText(field("LEDInit0"), copies), "1C");
    EXPECT_TRUE(writeEngineeringField(target(), field("Misc_G8CorBit"), "5a").done());
    // Empty text writes 0: LEDInit1 at offset 41 receives 0x00, while "5a" writes 0x5A at 39.
    EXPECT_TRUE(writeEngineeringField(target(), field("LEDInit1"), "").done());
    EXPECT_EQ(mouse.sentReports(), (std::vector{liveWrite(39, 0x5A), liveWrite(41, 0x00)}));
}

TEST_F(EngineeringFieldsTest, OptionItemsSetTheirBitsAndKeepTheOthers)
{
    // Each case picks one item of one selector and expects exactly one byte write that changes
    // only that selector's bits. For example, cb_CPISet item 3 turns byte 5 from FF to F3,
    // clearing bits 3 and 2. cb_ICType item 0 turns byte 4 from BF to 3F, clearing bit 7.
    // cb_ProfileLEDFlash item 0 turns byte 8 from AF to AE, clearing bit 0.
    struct Case {
        const char* option;
        int item;
        std::uint8_t byte;
        std::uint8_t value;
    };
    // The shipped bytes 4..8: BF FF 7F FF AF.
    for (const Case& c :
         {Case{"cb_CPISet", 3, 5, 0xF3}, Case{"cb_SensorRotation", 3, 6, 0xFF}, Case{"cb_ICType", 0, 4, 0x3F},
          Case{"cb_SensorSleep", 0, 7, 0xFD}, Case{"cb_ProfileLEDFlash", 0, 8, 0xAE}}) {
        SCOPED_TRACE(c.option);
        // Frames are cleared per case so each check sees only that case's write. The copies are
        // not reset, which works because every case touches a different byte.
        mouse.clearFrames();
        const DeviceOption* option = findDeviceOption(QLatin1String(c.option));
        ASSERT_NE(option, nullptr);
        EXPECT_TRUE(chooseOptionItem(target(), *option, c.item).done());
        EXPECT_EQ(mouse.sentReports(), std::vector{liveWrite(c.byte, c.value)});
        EXPECT_EQ(chosenOptionItem(*option, copies), c.item);
    }
    const DeviceOption& indication = *findDeviceOption("cb_cpiindication");
    copies.vendor[5] = 0xC0; // field value 00 reads as "No Indication", which writes 01
    EXPECT_EQ(chosenOptionItem(indication, copies), 0);
    // Item 3 of the CPI indication selector is refused, so nothing is written for it.
    EXPECT_EQ(chooseOptionItem(target(), indication, 3).outcome, WriteResult::Outcome::Refused);
    // Byte 4 titles option group 0 and byte 8 titles group 7, and the hex number in the title runs
    // with the group number.
    EXPECT_EQ(optionGroupTitle(4), "Option 0 (0x70E0)");
    EXPECT_EQ(optionGroupTitle(8), "Option 7 (0x70E7)");
}

// Every field value of every selector reads as an item, and every item reads back as itself once written.
TEST_F(EngineeringFieldsTest, EveryOptionFieldReadsAsAnItemAndEveryItemReadsBack)
{
    // For every selector, each possible field value from 0 to 2^width−1 is set with all other bits
    // of its byte zero. The value must read as an item whose own value or `alsoReadFrom` equals
    // it, so no bit pattern is left unreadable. Each item is then written and must read back as
    // itself.
    for (const DeviceOption& option : deviceOptions()) {
        SCOPED_TRACE(option.name);
        for (int field = 0; field < 1 << option.width; ++field) {
            copies.vendor[option.byte] = static_cast<std::uint8_t>(field << option.shift);
            const int item = chosenOptionItem(option, copies);
            ASSERT_GE(item, 0) << "field " << field;
            EXPECT_TRUE(option.items[std::size_t(item)].value == field ||
                        option.items[std::size_t(item)].alsoReadFrom == field);
        }
        for (int item = 0; item < int(option.items.size()); ++item) {
            // ASSERT stops this selector at the first item that is refused, since the read-back
            // check after it would be meaningless.
            ASSERT_TRUE(chooseOptionItem(target(), option, item).done());
            EXPECT_EQ(chosenOptionItem(option, copies), item) << option.items[std::size_t(item)].text;
        }
    }
}

TEST_F(EngineeringFieldsTest, ControllerDataIsReadAndWrittenByteByByte)
{
    // A controller byte is written with 0x40, 0x01 and the address high byte first (0x72, 0x41),
    // followed by the value. The read that follows sends 0x40, 0x02 and the same address, then
    // 0x00, 0x01, and returns the byte the mouse double holds.
    EXPECT_TRUE(writeControllerByte(memory, 0x7241, 0x5A).done());
    EXPECT_EQ(readControllerByte(memory, 0x7241), std::optional<std::uint8_t>(0x5A));
    EXPECT_EQ(mouse.sentReports(),
              (std::vector{frame({0x40, 0x01, 0x72, 0x41, 0x5A}), frame({0x40, 0x02, 0x72, 0x41, 0x00, 0x01})}));

    mouse.clearFrames();
    // Writing the changed controller data sends one single-byte frame per address, here 0x7241,
    // 0x7242 and 0x7243 in that order. 0x7241 goes back to 0x01 even though 0x5A was just written
    // there.
    EXPECT_TRUE(writeChangedControllerData(memory).done());
    EXPECT_EQ(mouse.sentReports(),
              (std::vector{frame({0x40, 0x01, 0x72, 0x41, 0x01}), frame({0x40, 0x01, 0x72, 0x42, 0x06}),
                           frame({0x40, 0x01, 0x72, 0x43, 0x01})}));
    EXPECT_EQ(mouse.chipByte(0x7242), 0x06);

    // With no fetch answered, the read returns nullopt instead of a default byte.
    mouse.refuseFetchesAfter(0);
    EXPECT_EQ(readControllerByte(memory, 0x7242), std::nullopt) << "an unanswered read is no value";
}

TEST(RecoilOffsetEntry, TypedOffsetsAreCorrected)
{
    struct Case {
        QString typed;
        QString shown;
        std::optional<int> value;
    };
    // A lone "-" and "1-" stay as typed with no value, so a sign can be typed first. Empty text
    // shows 0. Values are clamped to one signed byte: -200 becomes -128 and 128 becomes 127.
    const Case cases[] = {{"-", "-", std::nullopt}, {"", "0", 0},     {"-200", "-128", -128},
                          {"128", "127", 127},      {"-5", "-5", -5}, {"1-", "1-", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const recoil_offsets::Entry entry = recoil_offsets::correctedEntry(c.typed);
        EXPECT_EQ(entry.shown, c.shown);
        EXPECT_EQ(entry.value, c.value);
    }
}

TEST_F(EngineeringFieldsTest, RecoilOffsetsAreSignedUserBytes)
{
    // Offsets are stored as signed bytes in two's complement: X offset 3 at -128 writes 0x80 at
    // 173, and Y offset 10 at 5 writes 0x05 at 190.
    EXPECT_TRUE(setRecoilOffset(target(), recoil_offsets::Axis::X, 3, -128).done());
    EXPECT_TRUE(setRecoilOffset(target(), recoil_offsets::Axis::Y, 10, 5).done());
    EXPECT_EQ(mouse.sentReports(), (std::vector{liveWrite(173, 0x80), liveWrite(190, 0x05)}));
    EXPECT_EQ(recoilOffset(copies, recoil_offsets::Axis::X, 3), -128);
    // X offset 11 is past the last offset and is refused.
    EXPECT_EQ(setRecoilOffset(target(), recoil_offsets::Axis::X, 11, 0).outcome, WriteResult::Outcome::Refused);
    EXPECT_TRUE(storedSectionsValid());
}

} // namespace
} // namespace vkm::test
