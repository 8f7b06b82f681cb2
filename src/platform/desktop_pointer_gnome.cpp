// gio before any Qt header: Qt defines "signals" as a keyword, which gio uses as a name.
#include <gio/gio.h>

#include "platform/desktop_pointer.h"

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <optional>

namespace vkm {

namespace {
constexpr const char* MouseSchema = "org.gnome.desktop.peripherals.mouse";

// The settings library's functions, looked up when GNOME's settings are first written rather than linked:
// the library and those it brings with it cost about 1 MB of every start that never writes them.
struct SettingsLibrary {
    decltype(&g_settings_schema_source_get_default) defaultSchemaSource = nullptr;
    decltype(&g_settings_schema_source_lookup) lookupSchema = nullptr;
    decltype(&g_settings_schema_unref) releaseSchema = nullptr;
    decltype(&g_settings_new) openSettings = nullptr;
    decltype(&g_settings_set_double) setDouble = nullptr;
    decltype(&g_settings_set_string) setString = nullptr;
    decltype(&g_settings_set_int) setInt = nullptr;
    decltype(&g_settings_get_double) getDouble = nullptr;
    decltype(&g_settings_get_string) getString = nullptr;
    decltype(&g_settings_get_int) getInt = nullptr;
    decltype(&g_free) release = nullptr;
    decltype(&g_settings_sync) sync = nullptr;
    decltype(&g_object_unref) releaseObject = nullptr;
};

template <typename Function> bool lookUp(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Loaded once and kept: the library registers types and may start threads that outlive a call.
std::optional<SettingsLibrary> loadSettingsLibrary()
{
    void* library = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    SettingsLibrary functions;
    const bool found = lookUp(library, "g_settings_schema_source_get_default", functions.defaultSchemaSource) &&
                       lookUp(library, "g_settings_schema_source_lookup", functions.lookupSchema) &&
                       lookUp(library, "g_settings_schema_unref", functions.releaseSchema) &&
                       lookUp(library, "g_settings_new", functions.openSettings) &&
                       lookUp(library, "g_settings_set_double", functions.setDouble) &&
                       lookUp(library, "g_settings_set_string", functions.setString) &&
                       lookUp(library, "g_settings_set_int", functions.setInt) &&
                       lookUp(library, "g_settings_get_double", functions.getDouble) &&
                       lookUp(library, "g_settings_get_string", functions.getString) &&
                       lookUp(library, "g_settings_get_int", functions.getInt) &&
                       lookUp(library, "g_free", functions.release) &&
                       lookUp(library, "g_settings_sync", functions.sync) &&
                       lookUp(library, "g_object_unref", functions.releaseObject);
    if (!found)
        return std::nullopt;
    return functions;
}

const SettingsLibrary* settingsLibrary()
{
    static const std::optional<SettingsLibrary> library = loadSettingsLibrary();
    return library ? &*library : nullptr;
}
} // namespace

double desktopPointerSpeed(const PointerSettings& settings)
{
    return std::clamp((settings.sensitivity() - 10) / 10.0, -1.0, 1.0);
}

DesktopPointerReach applyToGnome(const PointerSettings& settings)
{
    const SettingsLibrary* gio = settingsLibrary();
    if (!gio)
        return {};
    GSettingsSchemaSource* source = gio->defaultSchemaSource();
    GSettingsSchema* schema = source ? gio->lookupSchema(source, MouseSchema, TRUE) : nullptr;
    if (!schema)
        return {};
    gio->releaseSchema(schema);
    GSettings* mouse = gio->openSettings(MouseSchema);
    const double speed = desktopPointerSpeed(settings);
    const char* profile = settings.acceleration() ? "adaptive" : "flat";
    const int doubleClick = settings.doubleClickTime();
    const bool speedSet = gio->setDouble(mouse, "speed", speed);
    const bool profileSet = gio->setString(mouse, "accel-profile", profile);
    const bool doubleClickSet = gio->setInt(mouse, "double-click", doubleClick);
    // A value the backend could not store (dconf without a session bus fails to commit) is dropped by the time
    // the writes are synced: what is read back now is what the desktop holds.
    gio->sync();
    DesktopPointerReach reach;
    reach.speed = speedSet && gio->getDouble(mouse, "speed") == speed;
    gchar* profileNow = gio->getString(mouse, "accel-profile");
    reach.acceleration = profileSet && std::strcmp(profileNow, profile) == 0;
    gio->release(profileNow);
    reach.doubleClick = doubleClickSet && gio->getInt(mouse, "double-click") == doubleClick;
    gio->releaseObject(mouse);
    return reach;
}

} // namespace vkm
