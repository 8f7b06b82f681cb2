/*
 * Tests the "pointer" command, which writes desktop pointer settings to a PointerStore and prints
 * them. SetUp isolates the store and the desktop settings per test. The checks then read the store
 * directly and compare stored values by their key names.
 */
#include "cli_fixture.h"

#include "settings/pointer_store.h"

#include <QStandardPaths>
#include <cstdlib>

namespace vkm::test {
namespace {

class CliPointer : public CliTest {
protected:
    // The base SetUp runs first, so dir exists before HOME is pointed into it.
    void SetUp() override
    {
        CliTest::SetUp();
        // A home of the test's own: the store lands in its config folder, apart from tests running beside it.
        setenv("HOME", qPrintable(dir.path(QStringLiteral("home"))), 1);
        // Qt's test mode sends standard locations to test folders, so the user's real config is
        // not touched.
        QStandardPaths::setTestModeEnabled(true);
        setenv("GSETTINGS_BACKEND", "memory", 1); // GNOME's settings stay in this process
    }
};

TEST_F(CliPointer, ChangesAreStoredUnderTheirNamesAndShown)
{
    // Several settings can be changed in one call. The printed scale positions differ from the
    // stored values, which the next checks compare.
    const Run changed = run({"pointer", "speed", "6", "double-click", "7", "acceleration", "on", "wheel", "8"}, false);
    ASSERT_EQ(changed.status, 0) << changed.err.toStdString();
    EXPECT_TRUE(changed.out.contains("Pointer speed: 6 of 11"));
    EXPECT_TRUE(changed.out.contains("Double-click: 7 of 11 (480 ms)"));
    EXPECT_TRUE(changed.out.contains("Not applied on this desktop:"));
    // A store that was never written reads as an empty optional; value_or turns that into failed
    // comparisons rather than a dereference of nothing.
    const PointerValues stored = PointerStore().read().value_or(PointerValues{});
    EXPECT_EQ(stored.value(QStringLiteral("MouseSensitivity")), QStringLiteral("10"));
    EXPECT_EQ(stored.value(QStringLiteral("DoubleClickSpeed")), QStringLiteral("480"));
    EXPECT_EQ(stored.value(QStringLiteral("MouseThreshold2")), QStringLiteral("10"));

    run({"pointer", "one-screen", "on"}, false);
    // One-screen mode stores -1 as the wheel line count. Turning it off prints the earlier wheel
    // setting of 8 again.
    EXPECT_EQ(PointerStore().read()->value(QStringLiteral("WheelScrollLines")), QStringLiteral("-1"));
    const Run back = run({"pointer", "one-screen", "off"}, false);
    EXPECT_TRUE(back.out.contains("Wheel: 8 of 11\n"));
}

TEST_F(CliPointer, WrongArgumentsWriteNothing)
{
    for (const QStringList& args :
         {QStringList{"pointer", "speed", "12"}, QStringList{"pointer", "speed"},
          QStringList{"pointer", "acceleration", "maybe"}, QStringList{"pointer", "colour", "3"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(run(args, false).status, 2);
        // An empty optional from read() proves the rejected command created no store.
        EXPECT_FALSE(PointerStore().read());
    }
}

} // namespace
} // namespace vkm::test
