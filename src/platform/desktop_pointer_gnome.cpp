// gio before any Qt header: Qt defines "signals" as a keyword, which gio uses as a name.
#include <gio/gio.h>

#include "platform/desktop_pointer.h"

#include <algorithm>

namespace vkm {

namespace {
constexpr const char* MouseSchema = "org.gnome.desktop.peripherals.mouse";
} // namespace

double desktopPointerSpeed(const PointerSettings& settings)
{
    return std::clamp((settings.sensitivity() - 10) / 10.0, -1.0, 1.0);
}

DesktopPointerReach applyToGnome(const PointerSettings& settings)
{
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema = source ? g_settings_schema_source_lookup(source, MouseSchema, TRUE) : nullptr;
    if (!schema)
        return {};
    g_settings_schema_unref(schema);
    GSettings* mouse = g_settings_new(MouseSchema);
    DesktopPointerReach reach;
    reach.speed = g_settings_set_double(mouse, "speed", desktopPointerSpeed(settings));
    reach.acceleration = g_settings_set_string(mouse, "accel-profile", settings.acceleration() ? "adaptive" : "flat");
    reach.doubleClick = g_settings_set_int(mouse, "double-click", settings.doubleClickTime());
    g_settings_sync();
    g_object_unref(mouse);
    return reach;
}

} // namespace vkm
