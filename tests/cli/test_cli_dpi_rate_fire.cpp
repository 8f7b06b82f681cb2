/*
 * Checks the dpi, rate and fire-key commands in three ways: reading values from the seeded default
 * image, writing each change to specific image offsets, and refusing bad values. Refusals exit 1
 * when the mouse's rules refuse the value and 2 when the arguments are wrong, and in both cases
 * the stored image stays unchanged. bytesAt cuts a slice of the stored image so each case can
 * compare exactly the bytes a command wrote.
 */
#include "cli_fixture.h"

#include "base/language_table.h"

namespace vkm::test {
namespace {

using CliSettings = CliTest;

// QByteArray::mid returns fewer bytes when the slice runs past the end, so a short image fails the
// comparison instead of reading out of range.
QByteArray bytesAt(const QByteArray& image, int offset, int length)
{
    return image.mid(offset, length);
}

TEST_F(CliSettings, DpiPrintsTheLevelsAndKeepsEachChangeOnTheMouse)
{
    seedMouse(defaults);
    const Run shown = run({"dpi"});
    ASSERT_EQ(shown.status, 0) << shown.err.toStdString();
    EXPECT_TRUE(shown.out.contains("Levels in use: 6, current level: 4"));
    EXPECT_TRUE(shown.out.contains("Level 3: 2400 DPI"));
    EXPECT_TRUE(shown.out.contains("AIM step: 1 (200 DPI)"));

    struct Case {
        QStringList args;
        int offset;
        const char* bytes;
    };
    // Each case names an image offset and the hex bytes it expects there. Setting level 3 to 1600
    // stores 0x96 at offset 45. Five levels are stored as 04 and current level 2 as 01, one less
    // than the number given.
    const Case cases[] = {
        {{"dpi", "value", "3", "1600"}, 45, "96"},
        {{"dpi", "levels", "5"}, 43, "04"},
        {{"dpi", "current", "2"}, 166, "01"},
        {{"dpi", "colour", "2", "ff8000"}, 90, "FF8000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Run result = run(c.args);
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        // The hex string holds two digits per byte, so half its length is the number of bytes
        // compared.
        EXPECT_EQ(bytesAt(mouseState(), c.offset, int(qstrlen(c.bytes) / 2)), QByteArray::fromHex(c.bytes));
    }
    // A fresh run reads the stored image again, so seeing 1600 shows that the change stayed on the
    // mouse.
    EXPECT_TRUE(run({"dpi"}).out.contains("Level 3: 1600 DPI")) << "the next run sees the changes";
}

TEST_F(CliSettings, RefusalsAndWrongArgumentsLeaveTheMouseAlone)
{
    struct Case {
        QStringList args;
        int status;
        QString error; // part of stderr
    };
    // The cases with {} check only the status and the untouched image, because an empty text is
    // found in any stderr.
    const Case cases[] = {
        {{"dpi", "current", "7"}, 1, "not in use"},
        {{"dpi", "aim", "800"}, 1, languageTable(2).text("Str105")},
        {{"dpi", "value", "3", "1500"}, 2, "not a DPI value"},
        {{"dpi", "levels", "9"}, 2, {}},
        {{"dpi", "colour", "1", "12345"}, 2, {}},
        {{"dpi", "spin", "1"}, 2, {}},
        {{"rate", "300"}, 2, "not a report rate"},
        {{"fire-key", "1", "16", "60"}, 2, "1 to 15"},
        {{"fire-key", "1", "2", "5000"}, 2, "0 to 4094"},
        {{"fire-key", "4"}, 2, {}},
        {{"fire-key", "1", "2", "60", "twice"}, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // Reseeding before every case keeps any effect of one command out of the next case's
        // comparison.
        seedMouse(defaults);
        const Run result = run(c.args);
        EXPECT_EQ(result.status, c.status);
        EXPECT_TRUE(result.err.contains(c.error)) << result.err.toStdString();
        EXPECT_EQ(mouseState(), bytesOf(defaults));
    }
}

TEST_F(CliSettings, AimStepGoesToEveryAimKey)
{
    DeviceImage image = defaults;
    // Writes a four-byte aim code into Profile2 key 3, at 241 + 4 * 2, then recomputes that
    // section's checksum so the seeded image passes the checks. The low byte of the sum of bytes
    // 241..288, XORed with 0x5A, goes to byte 289.
    const QByteArray aim = QByteArray::fromHex("05000000");
    std::copy(aim.begin(), aim.end(), image.begin() + 241 + 4 * 2); // Profile2 key 3
    image[289] = 0;
    unsigned sum = 0;
    for (int i = 241; i < 289; ++i)
        sum += image[std::size_t(i)];
    image[289] = std::uint8_t((sum & 0xFF) ^ 0x5A);
    seedMouse(image);
    const Run result = run({"dpi", "aim", "800"});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    // dpi aim 800 rewrites the aim key found in Profile2, so 05000000 becomes 05030000.
    EXPECT_EQ(bytesAt(mouseState(), 241 + 8, 4), QByteArray::fromHex("05030000"));
}

TEST_F(CliSettings, RateWritesByteFourAndRestartsForANewRate)
{
    seedMouse(defaults);
    EXPECT_TRUE(run({"rate"}).out.contains("Report rate: 1000 Hz"));
    const Run result = run({"rate", "500"});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains("Report rate: 500 Hz"));
    // Byte 4 holds the report rate, and 500 Hz is stored there as 0xAF.
    EXPECT_EQ(bytesAt(mouseState(), 4, 1), QByteArray::fromHex("AF"));
}

TEST_F(CliSettings, FireKeyStoresTheIdentityBlockAndTheButtons)
{
    seedMouse(defaults);
    EXPECT_TRUE(run({"fire-key", "2"}).out.contains("Fire key 2: 3 shots, 60 ms apart, once per press"));
    const Run result = run({"fire-key", "1", "15", "4094", "continue"});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QByteArray stored = mouseState();
    // fire-key 1 with 15 shots, 4094 ms and continue changes both the block at 486 and the key
    // code at 192 + 8. The buttons listing then prints that code with its name from language set
    // 2.
    EXPECT_EQ(bytesAt(stored, 486, 3), QByteArray::fromHex("0E0FFE"));
    EXPECT_EQ(bytesAt(stored, 192 + 8, 4), QByteArray::fromHex("069E0FFE"));
    const Run buttons = run({"buttons"});
    EXPECT_TRUE(buttons.out.contains("069E0FFE  " + languageTable(2).text("Str231"))) << buttons.out.toStdString();
}

} // namespace
} // namespace vkm::test
