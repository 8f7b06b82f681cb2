#include "cli_fixture.h"

namespace vkm::test {
namespace {

using CliLight = CliTest;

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
        EXPECT_EQ(mouseState().mid(c.offset, int(qstrlen(c.bytes) / 2)), QByteArray::fromHex(c.bytes));
    }
}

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

} // namespace
} // namespace vkm::test
