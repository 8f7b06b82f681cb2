/*
 * Tests for the pointer settings model and its file store. `PointerSettings` reads a map of named
 * text values, turns each into a step, and writes the steps back as text under the same names. A
 * value that is missing or unreadable falls back to its default. `PointerStore` keeps the map in
 * an INI file under the Pointer group in the same layout QSettings writes, so both can read each
 * other's files.
 */
#include "settings/pointer_settings.h"
#include "settings/pointer_store.h"
#include "support/result_check.h"
#include "support/temp_dir.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace vkm {
namespace {

struct ReadCase {
    const char* name;
    const char* value;
    int speedStep, doubleClickStep, wheelStep;
};

TEST(PointerSettings, StoredValuesGiveTheSteps)
{
    // One stored value per case; the others are missing and take their defaults (20, 480 ms, 3 lines).
    const ReadCase cases[] = {
        {"MouseSensitivity", "10", 6, 7, 3},    {"MouseSensitivity", "1", 1, 7, 3},
        {"MouseSensitivity", "19", 10, 7, 3},   {"MouseSensitivity", "x", 11, 7, 3},
        {"DoubleClickSpeed", "500", 11, 7, 3},  {"DoubleClickSpeed", "900", 11, 1, 3},
        {"DoubleClickSpeed", "269", 11, 11, 3}, {"WheelScrollLines", "0", 11, 7, 3},
        {"WheelScrollLines", "25", 11, 7, 11},  {"WheelScrollLines", "7", 11, 7, 7},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        PointerSettings settings;
        settings.read({{QLatin1String(c.name), QLatin1String(c.value)}});
        EXPECT_EQ(settings.speedStep(), c.speedStep);
        EXPECT_EQ(settings.doubleClickStep(), c.doubleClickStep);
        EXPECT_EQ(settings.wheelStep(), c.wheelStep);
    }
}

TEST(PointerSettings, StepsWriteTheirValues)
{
    PointerSettings settings;
    settings.read({{QStringLiteral("MouseSensitivity"), QStringLiteral("10")}});
    // Choosing the step that was read writes the same text back ("10"), and double-click step 7
    // gives 480. Wheel step 12 is refused and leaves 3.
    ASSERT_TRUE(settings.chooseSpeed(6));
    ASSERT_TRUE(settings.chooseDoubleClick(7));
    EXPECT_FALSE(settings.chooseWheel(12));
    const PointerValues values = settings.values();
    EXPECT_EQ(values.value(QStringLiteral("MouseSensitivity")), QStringLiteral("10"));
    EXPECT_EQ(values.value(QStringLiteral("DoubleClickSpeed")), QStringLiteral("480"));
    EXPECT_EQ(values.value(QStringLiteral("WheelScrollLines")), QStringLiteral("3"));
}

TEST(PointerSettings, AccelerationTogglesTheTriple)
{
    PointerSettings settings;
    // A nonzero MouseThreshold2 counts as acceleration on. Turning it off gives 0,0,0, and turning
    // it on again gives 1,6,10 rather than the value read, with MouseThreshold1 written as 6.
    settings.read({{QStringLiteral("MouseThreshold2"), QStringLiteral("4")}});
    EXPECT_TRUE(settings.acceleration());
    settings.toggleAcceleration();
    EXPECT_EQ(settings.accelerationTriple(), (std::array<int, 3>{0, 0, 0}));
    settings.toggleAcceleration();
    EXPECT_EQ(settings.accelerationTriple(), (std::array<int, 3>{1, 6, 10}));
    EXPECT_EQ(settings.values().value(QStringLiteral("MouseThreshold1")), QStringLiteral("6"));
}

TEST(PointerSettings, OneScreenPerNotchKeepsTheWheelStep)
{
    PointerSettings settings;
    // One screen per notch stores wheel lines as -1 and keeps step 8, so toggling back restores 8
    // lines.
    settings.chooseWheel(8);
    settings.toggleOneScreen();
    EXPECT_EQ(settings.wheelLines(), -1);
    settings.toggleOneScreen();
    EXPECT_EQ(settings.wheelLines(), 8);

    // A file value of -1 means one screen per notch. With no earlier step to return to, toggling
    // it off gives wheel step 1.
    settings.read({{QStringLiteral("WheelScrollLines"), QStringLiteral("-1")}});
    EXPECT_TRUE(settings.oneScreenPerNotch());
    settings.toggleOneScreen();
    EXPECT_EQ(settings.wheelStep(), 1);
}

TEST(PointerStore, KeepsTheValuesUnderTheirNames)
{
    test::TempDir dir;
    // Reading before anything is written gives no values. After a write, the values read back are
    // exactly those written and give the same speed step and acceleration.
    const PointerStore store(dir.path(QStringLiteral("sub/pointer.ini")));
    EXPECT_FALSE(store.read());
    PointerSettings settings;
    settings.chooseSpeed(3);
    settings.toggleAcceleration();
    ASSERT_TRUE(test::succeeded(store.write(settings.values())));
    const std::optional<PointerValues> read = store.read();
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, settings.values());
    PointerSettings again;
    again.read(*read);
    EXPECT_EQ(again.speedStep(), 3);
    EXPECT_TRUE(again.acceleration());
}

// Files written by earlier versions (through QSettings) load, and theirs can read what is written now.
TEST(PointerStore, ReadsAndWritesTheFormatEarlierVersionsUsed)
{
    // The QSettings object is closed at the end of the block, which flushes it to the file before
    // the store reads it. Its integers come back as text.
    test::TempDir dir;
    const QString path = dir.path(QStringLiteral("pointer.ini"));
    {
        QSettings earlier(path, QSettings::IniFormat);
        earlier.setValue(QStringLiteral("Pointer/MouseSensitivity"), 7);
        earlier.setValue(QStringLiteral("Pointer/WheelScrollLines"), -1);
    }
    const PointerStore store(path);
    const std::optional<PointerValues> read = store.read();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->value(QStringLiteral("MouseSensitivity")), QStringLiteral("7"));
    EXPECT_EQ(read->value(QStringLiteral("WheelScrollLines")), QStringLiteral("-1"));

    // The store's write must stay readable by QSettings under the Pointer group.
    ASSERT_TRUE(test::succeeded(store.write({{QStringLiteral("MouseSensitivity"), QStringLiteral("3")}})));
    const QSettings earlier(path, QSettings::IniFormat);
    EXPECT_EQ(earlier.value(QStringLiteral("Pointer/MouseSensitivity")).toString(), QStringLiteral("3"));
}

} // namespace
} // namespace vkm
