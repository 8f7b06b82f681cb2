/*
 * Checks the byte-level macro codecs: the 16-byte name field, the length of an event stream, the
 * text line of each event and its round trip back to bytes, the mode line that streamToScript
 * picks, and the key code that carries a stream address. A script is a QStringList whose first
 * line is a mode and whose later lines each become one event. scriptToStream appends the 0x00 end
 * code, and streamLength and streamToScript stop at it.
 */
#include "image/key_tables.h"
#include "macros/event_lines.h"
#include "macros/macro_events.h"
#include "macros/macro_key_code.h"
#include "macros/macro_name.h"

#include <gtest/gtest.h>

namespace vkm {
namespace {

using Stream = std::vector<std::uint8_t>;

// Each code unit takes two bytes, high byte first, so ASCII names get 0x00 before each letter.
// Only eight code units fit, so ABCDEFGHIJ keeps ABCDEFGH, with H in bytes 14 and 15.
TEST(MacroName, EncodesUpToEightCodeUnitsHighByteFirst)
{
    EXPECT_EQ(encodeName("Fire"), (NameField{0x00, 'F', 0x00, 'i', 0x00, 'r', 0x00, 'e'}));
    EXPECT_EQ(encodeName("Gun"), (NameField{0x00, 'G', 0x00, 'u', 0x00, 'n'}));
    const NameField full = encodeName(QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(full[14], 0x00);
    EXPECT_EQ(full[15], 'H');
    EXPECT_EQ(decodeName(full), "ABCDEFGH");
    EXPECT_EQ(encodeName(QString::fromUtf8("压枪"))[0], 0x53); // U+538B
    EXPECT_EQ(decodeName(encodeName(QString::fromUtf8("压枪连发"))), QString::fromUtf8("压枪连发"));
    EXPECT_TRUE(isNameFieldEmpty(encodeName({})));
    EXPECT_FALSE(isNameFieldEmpty(encodeName("x")));
}

TEST(MacroEvents, StreamLengthCountsTheEndAndNeverStalls)
{
    struct Case {
        Stream bytes;
        std::optional<std::size_t> length;
    };
    const Case cases[] = {
        {{0x00}, 1},
        {{0xFE, 0x00, 0x00, 0x00}, 4},                   // a delay of 0 is not the end
        {{0x81, 0x00, 0x04, 0xFE, 0x0A, 0xA1, 0x00}, 7}, // parameters that look like the end code
        {{0xA1, 0x21, 0x77, 0x00}, 3},                   // 0x77 is no event code: the stream ends there
        {{0xFD, 0x05}, std::nullopt},                    // window ends first
        {{}, std::nullopt},
    };
    // streamLength steps over events by their sizes, so parameter bytes equal to 0x00 are not
    // taken as the end, and the end byte counts in the length.
    for (const Case& c : cases)
        EXPECT_EQ(macro::streamLength(c.bytes), c.length);
    EXPECT_EQ(macro::streamLength(Stream(300, 0xA1)), std::nullopt); // 256 bytes walked without an end
    // 255 one-byte A1 events followed by the end code is the longest stream accepted, with length
    // 256.
    Stream longest(256, 0xA1);
    longest[255] = 0x00;
    EXPECT_EQ(macro::streamLength(longest), 256u);
}

TEST(EventLines, EveryEventHasItsLine)
{
    // The type digit is 0 for a delay in decimal ms, 3 and 7 for raw event hex, 8 for repeat stop,
    // 1 for a press and 2 for a release. Delay FE 01 2C reads 0x012C = 300. The CODE: suffix is
    // the event bytes, and one-byte mouse events get 00 in front.
    const std::pair<Stream, QString> cases[] = {
        {{0xFE, 0x01, 0x2C}, "0 300"},
        {{0x04, 0xFE, 0x0A}, "3 04FE0A"},
        {{0xFD, 0x0A}, "7 FD0A"},
        {{0xFC}, "8 FC"},
        {{0x81, 0x02}, "1 Shift CODE:8102"},
        {{0x01, 0x80}, "2 Right Windows CODE:0180"},
        {{0x82, 0x04}, "1 " + UsageToKeyName(0x04) + " CODE:8204"},
        {{0xA1}, "1 LeftKey CODE:00A1"},
        {{0x21}, "2 LeftKey CODE:0021"},
        {{0xA2}, "1 RightKey CODE:00A2"},
        {{0x22}, "2 RightKey CODE:0022"},
        {{0xA4}, "1 MiddleKey CODE:00A4"},
        {{0x24}, "2 MiddleKey CODE:0024"},
        {{0xA8}, "1 Forward CODE:00A8"},
        {{0x28}, "2 Forward CODE:0028"},
        {{0xB0}, "1 Backward CODE:00B0"},
        {{0x30}, "2 Backward CODE:0030"},
        {{0x00}, ""},
        {{0x77}, ""},
        {{0xFE, 0x01}, ""}, // end, unknown code, cut-off event
    };
    // Every non-empty line eventLine produces must compile back to the same bytes plus the end
    // code, with the 00 mode line contributing no bytes.
    for (const auto& [bytes, line] : cases) {
        EXPECT_EQ(macro::eventLine(bytes), line);
        if (!line.isEmpty()) {
            Stream withEnd = bytes;
            withEnd.push_back(0x00);
            EXPECT_EQ(macro::scriptToStream({"00", line}), withEnd) << line.toStdString();
        }
    }
    // lineKeyName takes the text between the type digit and CODE:, so a name containing spaces
    // comes back whole.
    EXPECT_EQ(macro::lineKeyName("1 Left Windows CODE:8108"), "Left Windows");
    // 2 for the type digit and space, the name, then 10 for " CODE:8204".
    EXPECT_EQ(macro::eventLine(Stream{0x82, 0x04}).size(), 2 + UsageToKeyName(0x04).size() + 10);
}

TEST(EventLines, ScriptToStreamSkipsTheModeLineAndUnknownLines)
{
    // A script holding only its mode line compiles to the end code alone.
    EXPECT_EQ(macro::scriptToStream({"10"}), Stream{0x00});
    // Delay 70000 is stored as FF FF, the largest two-byte value; the type-9 line and the bad hex
    // line are dropped without stopping the compile.
    EXPECT_EQ(macro::scriptToStream({"10", "0 70000", "9 junk", "3 04ZZZZ", "8 FC"}),
              (Stream{0xFE, 0xFF, 0xFF, 0xFC, 0x00}));
}

TEST(EventLines, StreamToScriptChoosesTheDelayMode)
{
    // Each delay in the list is placed between a left press and its release.
    auto withDelays = [&](std::initializer_list<int> delays) {
        Stream s;
        for (int d : delays)
            s.insert(s.end(), {0xA1, 0xFE, std::uint8_t(d >> 8), std::uint8_t(d), 0x21});
        s.push_back(0x00);
        return s;
    };
    EXPECT_EQ(macro::streamToScript(withDelays({}))[0], "00");
    // No delays, or only zero delays, give mode 00; four delays of 50 plus a 9 give 0150, while
    // three 50s or a lone 300 give 10.
    EXPECT_EQ(macro::streamToScript(withDelays({0, 0, 0, 0}))[0], "00");
    EXPECT_EQ(macro::streamToScript(withDelays({50, 50, 50, 50, 9}))[0], "0150");
    EXPECT_EQ(macro::streamToScript(withDelays({50, 50, 50}))[0], "10");
    EXPECT_EQ(macro::streamToScript(withDelays({300}))[0], "10");

    // The A2 after the end code is ignored, and the lone 300 delay gives mode 10.
    const Stream stream{0xA1, 0xFE, 0x01, 0x2C, 0x21, 0x00, 0xA2};
    EXPECT_EQ(macro::streamToScript(stream),
              (QStringList{"10", "1 LeftKey CODE:00A1", "0 300", "2 LeftKey CODE:0021"}));
    // The unknown code 0x99 ends the script there, so the release after it is not shown and, with
    // no delays, the mode is 00.
    EXPECT_EQ(macro::streamToScript(Stream{0xA1, 0x99, 0x21, 0x00}), (QStringList{"00", "1 LeftKey CODE:00A1"}));
}

TEST(MacroKeyCode, CarriesTheStreamAddress)
{
    // The code is 10, then the address high byte, then the low byte, then 00: 0x0264 gives 10 02
    // 64 00.
    EXPECT_EQ(macroKeyCode(0x0200), "10020000");
    EXPECT_EQ(macroKeyCode(0x0264), "10026400");
    EXPECT_EQ(macroCodeAddress("10026400"), 0x0264);
    EXPECT_EQ(macroCodeAddress("1006A0FF"), std::nullopt); // fire macro key
    EXPECT_EQ(macroCodeAddress("01010000"), std::nullopt);
}

} // namespace
} // namespace vkm
