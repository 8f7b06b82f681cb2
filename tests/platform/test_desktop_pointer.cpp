// The desktop appliers: GNOME's settings through the in-memory backend, X11 on the display the test is given.
#include <gio/gio.h>

#include "platform/desktop_pointer.h"

#include <cstdlib>
#include <gtest/gtest.h>

// Xlib last: its macros (None, Status) clash with names in the headers above.
#include <X11/Xlib.h>

namespace vkm {
namespace {

// Acceleration is toggled only when it differs, so the result has the wanted value whatever its
// starting state.
PointerSettings settingsWith(int speedStep, bool acceleration, int doubleClickStep)
{
    PointerSettings settings;
    settings.chooseSpeed(speedStep);
    if (settings.acceleration() != acceleration)
        settings.toggleAcceleration();
    settings.chooseDoubleClick(doubleClickStep);
    return settings;
}

TEST(DesktopPointerGnome, MouseSchemaTakesSpeedProfileAndDoubleClick)
{
    // The memory backend keeps every write inside this process, so no user settings change; it has
    // to be set before GSettings is first used.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema =
        source ? g_settings_schema_source_lookup(source, "org.gnome.desktop.peripherals.mouse", TRUE) : nullptr;
    // Skips the test when the schema is missing, because g_settings_new aborts on an unknown
    // schema.
    if (!schema)
        GTEST_SKIP() << "GNOME's mouse settings schema is not installed";
    g_settings_schema_unref(schema);

    // Speed step 11 maps to GNOME speed 1.0, acceleration on maps to the adaptive profile, and
    // double-click step 9 maps to 340 ms.
    const DesktopPointerReach reach = applyToGnome(settingsWith(11, true, 9));
    EXPECT_TRUE(reach.speed && reach.acceleration && reach.doubleClick);
    GSettings* mouse = g_settings_new("org.gnome.desktop.peripherals.mouse");
    EXPECT_DOUBLE_EQ(g_settings_get_double(mouse, "speed"), 1.0);
    gchar* profile = g_settings_get_string(mouse, "accel-profile");
    EXPECT_STREQ(profile, "adaptive");
    g_free(profile);
    EXPECT_EQ(g_settings_get_int(mouse, "double-click"), 340);

    // Speed step 6 maps to 0.0, and acceleration off maps to the flat profile.
    applyToGnome(settingsWith(6, false, 1));
    EXPECT_DOUBLE_EQ(g_settings_get_double(mouse, "speed"), 0.0);
    profile = g_settings_get_string(mouse, "accel-profile");
    EXPECT_STREQ(profile, "flat");
    g_free(profile);
    g_object_unref(mouse);
}

TEST(DesktopPointerX11, CorePointerControlReadsBack)
{
    // Opens its own connection to read back what applyToX11 set on the same display.
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        GTEST_SKIP() << "no X display (ctest runs this test again under xvfb-run)";
    const DesktopPointerReach on = applyToX11(settingsWith(6, true, 7));
    EXPECT_TRUE(on.acceleration);
    int numerator = 0, denominator = 0, threshold = 0;
    XGetPointerControl(display, &numerator, &denominator, &threshold);
    // With acceleration on, X's core pointer acceleration reads 2/1 with threshold 6.
    EXPECT_EQ(numerator, 2);
    EXPECT_EQ(denominator, 1);
    EXPECT_EQ(threshold, 6);

    // With acceleration off the ratio reads 1/1; the threshold is not checked here.
    applyToX11(settingsWith(6, false, 7));
    XGetPointerControl(display, &numerator, &denominator, &threshold);
    EXPECT_EQ(numerator, 1);
    EXPECT_EQ(denominator, 1);
    XCloseDisplay(display);
}

} // namespace
} // namespace vkm
