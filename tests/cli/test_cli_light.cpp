/*
 * Tests of the "light" command against an emulated mouse seeded with the default image. Each case
 * runs the command line through run(), then reads the stored image with mouseState() and compares
 * the bytes at fixed offsets, the printed text, or the exit status. Some tests reseed the mouse
 * before every case so each one starts from the defaults. Others let their cases build on one
 * another in the order listed.
 */
#include "cli_fixture.h"

namespace vkm::test {
namespace {

using CliLight = CliTest;

// The three printed lines are those of the default image; only after them does the test start
// changing the mouse.
TEST_F(CliLight, PrintsAndChangesTheLighting)
{
    seedMouse(defaults);
    const Run shown = run({"light"});
    ASSERT_EQ(shown.status, 0) << shown.err.toStdString();
    EXPECT_TRUE(shown.out.contains("LED type: RGB, LEDs: 1"));
    EXPECT_TRUE(shown.out.contains("Mode: 4 Blend"));
    EXPECT_TRUE(shown.out.contains("Speed: 2 of 10 (step time 8)"));

    struct Case {
        QStringList args;
        int offset;
        const char* bytes;
    };
    // The cases are not reseeded between runs, so each one changes the image the previous case
    // left. Each case checks only its own bytes.
    const Case cases[] = {
        {{"light", "mode", "fixed"}, 165, "03"},
        {{"light", "mode", "1"}, 165, "01"},
        {{"light", "speed", "3"}, 56, "0F"},
        {{"light", "colour", "10", "102030"}, 84, "102030"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Run result = run(c.args);
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        // The length compared is half the hex string's length: "102030" is three bytes, so the
        // three bytes from 84 are compared.
        EXPECT_EQ(mouseState().mid(c.offset, int(qstrlen(c.bytes) / 2)), QByteArray::fromHex(c.bytes));
    }
}

// Every case reseeds the defaults, so the last check can demand the whole image unchanged. The
// cases expect status 2 for arguments the command rejects and 1 for requests it refuses on the
// mouse's state. An empty expected error is contained in any text, so those cases check the status
// only.
TEST_F(CliLight, RefusalsAndWrongArgumentsLeaveTheMouseAlone)
{
    struct Case {
        QStringList args;
        int status;
        QString error;
    };
    const Case cases[] = {
        {{"light", "mode", "sync breath"}, 2, "not a lighting mode"},
        {{"light", "speed", "11"}, 2, {}},
        {{"light", "colour", "11", "102030"}, 2, {}},
        {{"light", "profile-colour", "2", "3"}, 1, "No button switches to profile 2"},
        {{"light", "profile-colour", "4", "3"}, 2, {}},
        {{"light", "glow"}, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        seedMouse(defaults);
        const Run result = run(c.args);
        EXPECT_EQ(result.status, c.status);
        EXPECT_TRUE(result.err.contains(c.error)) << result.err.toStdString();
        EXPECT_EQ(mouseState(), bytesOf(defaults));
    }
}

// Sync LEDs have no profile colours: the switch codes keep the fixed colour (nibble F).
TEST_F(CliLight, ProfileColoursAreRefusedForSyncLeds)
{
    seedMouse(defaults);
    // The LED type is switched to Sync first, and a button is given a profile switch, so that
    // profile 2 is reachable and the only refusal left is the one about Sync LEDs.
    ASSERT_EQ(run({"light", "type", "sync"}).status, 0);
    const Run assigned = run({"button", "1", "5", "0781F020"}); // switches to profile 2
    ASSERT_EQ(assigned.status, 0) << assigned.err.toStdString();
    const QByteArray before = mouseState();
    for (const char* item : {"5", "fixed"}) {
        SCOPED_TRACE(item);
        const Run result = run({"light", "profile-colour", "2", item});
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.err.contains("Sync")) << result.err.toStdString();
        EXPECT_EQ(mouseState(), before);
    }
    // The refused commands have also left the button's switch code as it was assigned.
    EXPECT_EQ(keyBytes(before, 1, 5).toHex().toUpper(), QByteArray("0781F020"));
}

// A new LED type restores the built-in defaults of that type, restarts the mouse and reads it back.
TEST_F(CliLight, NewLedTypeRestoresItsDefaults)
{
    seedMouse(defaults);
    struct Case {
        QStringList args;
        const char* shown;
        std::uint8_t modeByte; // image byte 165 afterwards
        std::uint8_t offered;  // image byte 42
        const char* package;   // image bytes 5..7 and 40..41: the type's package bits and its LED initial values
    };
    // The cases run in order on one image. "leds 1" and "mode 4" act on the NT type set by the
    // case before them. The last case sets NT again after RGB, to show the same defaults come
    // back.
    const Case cases[] = {
        {{"light", "type", "sync"}, "LED type: Sync, LEDs: 1", 0x41, 0x07, "3F7FBF0687"},
        {{"light", "type", "NT"}, "LED type: NT, LEDs: 8", 0xF5, 0x37, "3F7FCF0687"},
        {{"light", "leds", "1"}, "LED type: NT, LEDs: 1", 0x85, 0x37, "3F7FCF0687"},
        {{"light", "mode", "4"}, "Mode: 4 Fixed", 0x84, 0x37, "3F7FCF0687"},
        {{"light", "type", "rgb"}, "LED type: RGB, LEDs: 1", 0x05, 0x3F, "FF7F7F10E0"},
        {{"light", "type", "NT"}, "LED type: NT, LEDs: 8", 0xF5, 0x37, "3F7FCF0687"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Run result = run(c.args);
        ASSERT_EQ(result.status, 0) << result.err.toStdString();
        EXPECT_TRUE(result.out.contains(QLatin1String(c.shown))) << result.out.toStdString();
        const QByteArray stored = mouseState();
        EXPECT_EQ(quint8(stored[165]), c.modeByte);
        EXPECT_EQ(quint8(stored[42]), c.offered);
        // Bytes 5..7 and 40..41 are joined into one five-byte value, so they match the five-byte
        // hex in each case.
        EXPECT_EQ((stored.mid(5, 3) + stored.mid(40, 2)).toHex().toUpper(), QByteArray(c.package));
        // The checksum covers bytes 0..162. The low byte of their sum, XORed with 0x5A, must equal
        // byte 163. For example, a sum of 0x1234 gives 0x34 ^ 0x5A = 0x6E.
        unsigned sum = 0;
        for (int i = 0; i < 163; ++i)
            sum += quint8(stored[i]);
        EXPECT_EQ(quint8(stored[163]), quint8((sum & 0xFF) ^ 0x5A)) << "the Vendor checksum";
    }
    run({"light", "type", "rgb"});
    const QByteArray before = mouseState();
    // "RGB" in capitals is taken as the type already set: the command refuses with status 1 and
    // leaves the image unchanged.
    const Run same = run({"light", "type", "RGB"});
    EXPECT_EQ(same.status, 1);
    EXPECT_TRUE(same.err.contains("already")) << same.err.toStdString();
    EXPECT_EQ(mouseState(), before);
}

// Values above a field's limit are stored at the limit, high byte first. 5000 becomes 4094, stored
// as 0F FE at 52. 70000 becomes 65535, stored as FF FF at 50. 300 is in range and is stored as 01
// 2C at 48.
TEST_F(CliLight, BreathingFieldsAreClampedToTheirLimits)
{
    struct Case {
        QStringList args;
        const char* shown;
        int offset;
        const char* bytes;
    };
    const Case cases[] = {
        {{"light", "breathing", "lower-delay", "5000"}, "lower delay 4094", 52, "0FFE"},
        {{"light", "breathing", "upper", "70000"}, "upper 65535", 50, "FFFF"},
        {{"light", "breathing", "lower", "300"}, "lower 300", 48, "012C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        seedMouse(defaults);
        const Run result = run(c.args);
        ASSERT_EQ(result.status, 0) << result.err.toStdString();
        EXPECT_TRUE(result.out.contains(QLatin1String(c.shown))) << result.out.toStdString();
        EXPECT_EQ(mouseState().mid(c.offset, 2), QByteArray::fromHex(c.bytes));
    }
    // One seeding serves all the rejected commands that follow, so the final comparison proves
    // none of them wrote anything.
    seedMouse(defaults);
    for (const QStringList& wrong :
         {QStringList{"light", "breathing", "lower", "-1"}, QStringList{"light", "breathing", "brightest", "5"},
          QStringList{"light", "type", "blue"}, QStringList{"light", "leds", "9"}})
        EXPECT_EQ(run(wrong).status, 2) << wrong.join(' ').toStdString();
    // With the default RGB type, a LED count other than one is refused with status 1 rather than
    // rejected as a wrong argument.
    const Run refused = run({"light", "leds", "4"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains("Only smart-control LEDs")) << refused.err.toStdString();
    EXPECT_EQ(mouseState(), bytesOf(defaults));
}

} // namespace
} // namespace vkm::test
