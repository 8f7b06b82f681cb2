// vkm-ctl reads its arguments as GNU tools do, and an error names the argument that is wrong.
#include "cli/command_line.h"

#include <gtest/gtest.h>

namespace vkm::test {
namespace {

using Action = CommandLine::Action;

// Covers --set=1 and --set 3, options placed after the command word, "-" kept as a plain argument,
// and "--" ending the options so that "--force" becomes an argument. Without --set the language
// set is 2.
TEST(CliCommandLine, OptionsAreTakenInEveryGnuForm)
{
    struct Case {
        QStringList words;
        int languageSet;
        bool json;
        QStringList arguments;
    };
    const Case cases[] = {
        {{"--set=1", "buttons"}, 1, false, {}},
        {{"--set", "3", "buttons"}, 3, false, {}},
        {{"buttons", "--set", "1", "--json"}, 1, true, {}},
        {{"backup", "-"}, 2, false, {"-"}},
        {{"--json", "restore", "--", "--force"}, 2, true, {"--force"}},
        {{"xdata", "read", "0x7241"}, 2, false, {"read", "0x7241"}},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.words);
        ASSERT_EQ(line.action, Action::Run) << c.words.join(' ').toStdString() << ": " << line.error.toStdString();
        EXPECT_EQ(line.options.languageSet, c.languageSet);
        EXPECT_EQ(line.options.json, c.json);
        EXPECT_EQ(line.arguments, c.arguments);
        EXPECT_TRUE(line.options.commandOptions.isEmpty());
    }
}

// Without "=", --emulate takes no value, so b.bin stays the command's argument and the state file
// is left empty.
TEST(CliCommandLine, TheEmulatedMouseTakesItsStateFileOnlyAfterAnEqualsSign)
{
    const CommandLine bare = parseCommandLine({"--emulate", "backup", "b.bin"});
    ASSERT_EQ(bare.action, Action::Run);
    EXPECT_TRUE(bare.options.emulate);
    EXPECT_TRUE(bare.options.stateFile.isEmpty());
    EXPECT_EQ(bare.arguments, QStringList{"b.bin"});
    const CommandLine withState = parseCommandLine({"info", "--emulate=mouse.bin"});
    EXPECT_TRUE(withState.options.emulate);
    EXPECT_EQ(withState.options.stateFile, "mouse.bin");
}

TEST(CliCommandLine, ACommandTakesItsOwnOptionsAnywhere)
{
    const CommandLine line = parseCommandLine({"restore", "b.bin", "--force"});
    ASSERT_EQ(line.action, Action::Run);
    EXPECT_EQ(line.command->name(), "restore");
    // An option that belongs to the command goes into commandOptions rather than the arguments,
    // wherever it stands.
    EXPECT_TRUE(line.options.commandOptions.contains("force"));
    EXPECT_EQ(line.arguments, QStringList{"b.bin"});
    // Two words can make up one command name.
    EXPECT_EQ(parseCommandLine({"image", "check", "a.bin"}).command->name(), "image check");
}

TEST(CliCommandLine, AWrongArgumentIsNamed)
{
    struct Case {
        QStringList words;
        const char* named;
    };
    // A bad value or an extra argument is named in quotes, a missing value or an option the
    // command does not take by the option itself, and an empty command line gives "No command".
    const Case cases[] = {
        {{"--bogus", "info"}, "bogus"},          {{"--set", "4", "buttons"}, "'4'"}, {{"buttons", "--set=x"}, "'x'"},
        {{"buttons", "--set"}, "--set"},         {{"info", "extra"}, "'extra'"},     {{"backup", "a", "b"}, "'b'"},
        {{"backup", "--force", "a"}, "--force"}, {{"frobnicate"}, "'frobnicate'"},   {{}, "No command"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.words);
        EXPECT_EQ(line.action, Action::Wrong) << c.words.join(' ').toStdString();
        EXPECT_TRUE(line.error.contains(QLatin1String(c.named))) << line.error.toStdString();
    }
}

TEST(CliCommandLine, HelpAndVersionNeedNoCommand)
{
    EXPECT_EQ(parseCommandLine({"--help"}).action, Action::Help);
    // A bare -h carries no command, while "macro --help" keeps macro so that command's own help
    // can be shown.
    EXPECT_EQ(parseCommandLine({"-h"}).command, nullptr);
    const CommandLine commandHelp = parseCommandLine({"macro", "--help"});
    EXPECT_EQ(commandHelp.action, Action::Help);
    ASSERT_NE(commandHelp.command, nullptr);
    EXPECT_EQ(commandHelp.command->name(), "macro");
    EXPECT_EQ(parseCommandLine({"--version"}).action, Action::Version);
}

} // namespace
} // namespace vkm::test
