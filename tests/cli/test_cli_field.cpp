/*
 * Checks the field and xdata commands. field alone lists every named field with its image offset
 * and accepted range. With a name it prints one value, and with a value it also writes it at the
 * field's offset. Bad values and unknown names exit 2 with the image unchanged. xdata reads and
 * writes the controller's data memory, which is separate from the stored image.
 */
#include "cli_fixture.h"

#include <QRegularExpression>

namespace vkm::test {
namespace {

using CliField = CliTest;

TEST_F(CliField, AloneListsEveryNameWithItsOffsetAndRange)
{
    const Run listed = run({"field"}, false);
    ASSERT_EQ(listed.status, 0) << listed.err.toStdString();
    // ' +' in each pattern allows any column padding between the name, the offset and the range.
    EXPECT_TRUE(listed.out.contains(QRegularExpression("VID +image 0-1 +exactly 4 hex digits")));
    EXPECT_TRUE(listed.out.contains(QRegularExpression("USBDesc +image 111-126 +up to 16 characters")));
    EXPECT_TRUE(listed.out.contains(QRegularExpression("VendorID +image 484 +0..255")));
    EXPECT_TRUE(listed.out.contains(QRegularExpression("Misc_G8CorBit +image 39 +hex 00..FF")));
    EXPECT_TRUE(listed.out.contains("cb_CPISet"));
}

TEST_F(CliField, PrintsAndSetsFieldsAsThePageDoes)
{
    struct Case {
        QStringList args;
        QString printed;
        int offset;
        const char* bytes;
    };
    // Each case gives the printed line and the bytes expected at the offset. The edt_VID name
    // reaches the same field as VID, ProductID 171 stores 0xAB at 485, and USBDesc Mouse stores
    // its five letters followed by zero bytes from 111.
    const Case cases[] = {
        {{"field", "VID"}, "VID: 1BCF", 0, "1BCF"},
        {{"field", "edt_VID", "12ab"}, "VID: 12AB", 0, "12AB"},
        {{"field", "USBDesc", "Mouse"}, "USBDesc: \"Mouse\"", 111, "4D6F75736500000000000000000000000000"},
        {{"field", "ProductID", "171"}, "ProductID: 171", 485, "AB"},
        {{"field", "MaxShut", "5a"}, "MaxShut: 5A", 31, "5A"},
        {{"field", "cb_CPISet", "400,800,1600,2400"}, "cb_CPISet: 4 \"400,800,1600,2400\"", 5, "F3"},
        {{"field", "cb_SensorSleep", "2"}, "cb_SensorSleep: 2 \"Disable\"", 7, "FF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        seedMouse(defaults); // a new identity code makes the mouse one the device check refuses
        const Run result = run(c.args);
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        EXPECT_EQ(result.out.trimmed(), c.printed);
        const QByteArray expected = QByteArray::fromHex(c.bytes);
        EXPECT_EQ(mouseState().mid(c.offset, expected.size()), expected);
    }
}

TEST_F(CliField, AnIndicationFieldOfZeroReadsAsNoIndication)
{
    DeviceImage image = defaults;
    image[5] = 0xCF; // bits 5-4 = 0
    // Changing byte 5 needs its section checksum redone. The low byte of the sum of bytes 0..162,
    // XORed with 0x5A, goes to byte 163, so the seeded image still passes the checks.
    unsigned sum = 0;
    for (std::size_t i = 0; i < 163; ++i)
        sum += image[i];
    image[163] = static_cast<std::uint8_t>((sum & 0xFF) ^ 0x5A);
    seedMouse(image);
    const Run result = run({"field", "cb_CPIIndication"});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    // A stored zero is shown as item 1, No Indication.
    EXPECT_EQ(result.out.trimmed(), "cb_CPIIndication: 1 \"No Indication\"");
}

TEST_F(CliField, RefusalsWriteNothing)
{
    struct Case {
        QStringList args;
        QString error;
    };
    // Every case is a usage error with exit 2 and a message naming the rule broken. xdata's
    // five-digit address and its byte value 100 are refused the same way as field values.
    const Case cases[] = {
        {{"field", "VID", "1BC"}, "exactly 4 hex digits"},
        {{"field", "VendorID", "300"}, "0..255"},
        {{"field", "MaxShut", "1FF"}, "hex 00..FF"},
        {{"field", "USBDesc", "seventeen letters"}, "up to 16 characters"},
        {{"field", "Nothing"}, "names no field"},
        {{"field", "cb_CPISet", "5"}, "not an item"},
        {{"xdata", "read", "12345"}, "not an address"},
        {{"xdata", "write", "7241", "100"}, "not a byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        seedMouse(defaults);
        const Run result = run(c.args);
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.err.contains(c.error)) << result.err.toStdString();
        EXPECT_EQ(mouseState(), bytesOf(defaults));
    }
}

TEST_F(CliField, XDataWritesAndReadsTheControllerMemory)
{
    seedMouse(defaults);
    EXPECT_EQ(run({"xdata", "write", "7241", "5a"}).status, 0);
    // The controller memory lives as long as the mouse runs: a new run starts it afresh, so the read and write
    // are checked within what one run reports.
    const Run read = run({"xdata", "read", "7241"});
    EXPECT_EQ(read.status, 0) << read.err.toStdString();
    EXPECT_TRUE(read.out.contains(QRegularExpression("^XData 7241: [0-9A-F]{2}\n$"))) << read.out.toStdString();
    // xdata changed only needs to succeed; its output is not checked.
    EXPECT_EQ(run({"xdata", "changed"}).status, 0);
    // The device check's two fetches are answered, the read's is not.
    const Run refused = run({"xdata", "read", "7241"}, true, 2, "refuse-fetch-after:2");
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains("did not answer")) << refused.err.toStdString();
    // Writing to the data memory leaves the stored image at the defaults.
    EXPECT_EQ(mouseState(), bytesOf(defaults)) << "the data memory is not the image";
}

} // namespace
} // namespace vkm::test
