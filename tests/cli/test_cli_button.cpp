/*
 * Runs the button subcommand through the CliTest fixture against the emulated mouse, checking both
 * what it prints and the bytes stored afterwards. Each case seeds the shipped image and runs
 * "button PROFILE KEY CODE". It then reads that key's four code bytes and the profile's checksum
 * back from the state file. A refused command must leave the whole image exactly as seeded.
 */
#include "cli_fixture.h"

#include "base/language_table.h"

namespace vkm::test {
namespace {

// An empty subclass that gives these tests their own fixture name.
class CliButton : public CliTest {};

// The shipped image: profiles 1 and 3 have one left button (key 1); profile 2 has none.
TEST_F(CliButton, AssignsWithTheLeftButtonRuleAndCommitsTheProfiles)
{
    struct Case {
        const char* name;
        QStringList args;
        int set;
        int status;
        int profile;
        int key;
        const char* storedCode; // the key's code on the mouse afterwards
        QString printed;        // on stdout when done, on stderr when refused
    };
    // Replacing profile 1's only left button is refused with status 1 and the Str108 text of the
    // chosen language set. Assigning a left button where there is none, or changing another key,
    // succeeds, and a lower-case code is stored as the same bytes.
    const Case cases[] = {
        {"last left button of profile 1",
         {"1", "1", "01020000"},
         2,
         1,
         1,
         1,
         "01010000",
         languageTable(2).text("Str108")},
        {"refusal in the chosen set", {"1", "1", "01020000"}, 1, 1, 1, 1, "01010000", languageTable(1).text("Str108")},
        {"profile 2 has no left button",
         {"2", "1", "01010000"},
         2,
         0,
         2,
         1,
         "01010000",
         "Profile 2, key 1: 01010000  Left Key"},
        {"profile 3 is not covered",
         {"3", "1", "01020000"},
         2,
         0,
         3,
         1,
         "01020000",
         "Profile 3, key 1: 01020000  Right Key"},
        {"another key of profile 1",
         {"1", "5", "01010000"},
         2,
         0,
         1,
         5,
         "01010000",
         "Profile 1, key 5: 01010000  Left Key"},
        {"lower-case code", {"1", "12", "0b120108"}, 2, 0, 1, 12, "0B120108", "Profile 1, key 12: 0B120108"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seedMouse(defaults);
        const Run result = run(QStringList{"button"} + c.args, true, c.set);
        EXPECT_EQ(result.status, c.status) << result.err.toStdString();
        // An empty expected text would be contained in any output and pass the next check for
        // nothing.
        EXPECT_FALSE(c.printed.isEmpty());
        // A success prints to stdout, while a refusal goes to stderr.
        EXPECT_TRUE((c.status == 0 ? result.out : result.err).contains(c.printed))
            << result.out.toStdString() << result.err.toStdString();
        const QByteArray stored = mouseState();
        EXPECT_EQ(keyBytes(stored, c.profile, c.key), QByteArray::fromHex(c.storedCode));
        // The checksum still matches after a write, so the command rewrites the profile's checksum
        // byte along with the key.
        EXPECT_TRUE(profileChecksumValid(stored, c.profile));
        if (c.status != 0) {
            EXPECT_EQ(stored, bytesOf(defaults));
        }
    }
}

// Once key 5 is made a second left button, key 1 may change, because profile 1 still keeps one
// left button.
TEST_F(CliButton, TheSecondOfTwoLeftButtonsMayGo)
{
    seedMouse(defaults);
    ASSERT_EQ(run({"button", "1", "5", "01010000"}).status, 0);
    const Run result = run({"button", "1", "1", "01020000"});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QByteArray stored = mouseState();
    EXPECT_EQ(keyBytes(stored, 1, 1), QByteArray::fromHex("01020000"));
    EXPECT_EQ(keyBytes(stored, 1, 5), QByteArray::fromHex("01010000"));
    EXPECT_TRUE(profileChecksumValid(stored, 1));
}

TEST_F(CliButton, RejectsBadArgumentsWithoutTouchingTheMouse)
{
    seedMouse(defaults);
    // Missing arguments, profiles 0 and 4 outside 1..3, keys 0 and 13 outside 1..12, a seven-digit
    // code, a non-hex digit and an extra argument.
    for (const QStringList& args :
         {QStringList{"button"}, QStringList{"button", "1", "1"}, QStringList{"button", "0", "1", "01020000"},
          QStringList{"button", "4", "1", "01020000"}, QStringList{"button", "1", "0", "01020000"},
          QStringList{"button", "1", "13", "01020000"}, QStringList{"button", "1", "2", "0102000"},
          QStringList{"button", "1", "2", "0102000G"}, QStringList{"button", "1", "2", "01020000", "x"}}) {
        EXPECT_EQ(run(args).status, 2) << args.join(' ').toStdString();
    }
    EXPECT_EQ(mouseState(), bytesOf(defaults));
}

} // namespace
} // namespace vkm::test
