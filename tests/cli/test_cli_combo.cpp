/*
 * Runs the combo subcommand against the emulated mouse. Without arguments it lists each toggle as
 * on or off. With a toggle and on or off it switches that toggle, writes the combo slot and the
 * profile key it needs into the stored image, and prints the list again.
 */
#include "cli_fixture.h"

namespace vkm::test {
namespace {

using CliCombo = CliTest;

// The shipped image holds the game-mode switch on "hold DPI loop" (IB_ComboKey3) with the fire macro keys.
TEST_F(CliCombo, PrintsTheTogglesAndSwitchesOne)
{
    seedMouse(defaults);
    const Run shown = run({"combo"});
    ASSERT_EQ(shown.status, 0) << shown.err.toStdString();
    // The trailing space in "on " belongs to the column, so these checks match whole values.
    EXPECT_TRUE(shown.out.contains("IB_ComboKey3  on "));
    EXPECT_TRUE(shown.out.contains("IB_ComboKey1  off"));

    const Run result = run({"combo", "IB_ComboKey1", "on"});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains("IB_ComboKey1  on "));
    const QByteArray stored = mouseState();
    // Offset 131 holds combo slot 2.
    EXPECT_EQ(stored.mid(131, 4), QByteArray::fromHex("0E000000")) << "combo slot 2";
    EXPECT_EQ(stored.mid(192 + 4, 4), QByteArray::fromHex("01080002")) << "Profile1 backward";
    // A fresh run reads the state file again, so the switch reached the stored image and not just
    // the output.
    EXPECT_TRUE(run({"combo"}).out.contains("IB_ComboKey1  on ")) << "the next run reads it back";
}

TEST_F(CliCombo, ATogglesButtonMissingFromTheProfileIsRefused)
{
    seedMouse(defaults);
    const Run result = run({"combo", "4", "on"});
    // Toggle 4 needs a button profile 1 lacks, a refusal with status 1. A toggle number out of
    // range or a word other than on or off gives status 2 instead.
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.contains("Profile 1 has no button")) << result.err.toStdString();
    EXPECT_EQ(run({"combo", "9", "on"}).status, 2);
    EXPECT_EQ(run({"combo", "4", "maybe"}).status, 2);
    EXPECT_EQ(mouseState(), bytesOf(defaults));
    // The fourth argument picks the profile the toggle uses.
    EXPECT_EQ(run({"combo", "4", "on", "2"}).status, 0) << "profile 2 has a DPI up key";
}

} // namespace
} // namespace vkm::test
