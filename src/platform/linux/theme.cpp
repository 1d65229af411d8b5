#include "platform/linux/theme.h"

#include "base/text.h"
#include "platform/linux/async.h"
#include "platform/linux/session_bus.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace qorn::platform {

namespace {

constexpr auto theme_name = "gtk-theme-name";
constexpr auto prefer_dark = "gtk-application-prefer-dark-theme";
// Built into the toolkit, with a light and a dark variant.
constexpr auto toolkit_theme = "Adwaita";

constexpr auto portal_namespace = "org.freedesktop.appearance";
constexpr auto portal_key = "color-scheme";
constexpr guint32 portal_dark = 1;

std::string current_theme_name()
{
    char* current = nullptr;
    g_object_get(gtk_settings_get_default(), theme_name, &current, nullptr);
    return text_or_empty(OwnedText(current).get());
}

// By the background that the theme gives windows and menu bars. None for a theme that does not name its colours.
std::optional<bool> theme_is_dark()
{
    Ref<GtkStyleContext> const context(gtk_style_context_new());
    GdkRGBA background{};
    if (!gtk_style_context_lookup_color(context.get(), "theme_bg_color", &background))
        return std::nullopt;
    constexpr double half = 0.5;
    return 0.2126 * background.red + 0.7152 * background.green + 0.0722 * background.blue < half;
}

// The themes to try, the first that gives the wanted look staying. A theme such as "Greybird" has no dark variant, and
// the engine takes one whose name ends in "-dark" for dark whatever its colours: the desktop's twin of the other kind
// stands in, else the toolkit's own theme.
std::vector<std::string> themes_to_try(std::string const& desktop_theme, bool dark)
{
    std::vector<std::string> names;
    auto const suffix = ascii_lower(desktop_theme).rfind("-dark");
    if (suffix == std::string::npos)
        names = dark ? std::vector{desktop_theme, desktop_theme + "-dark", desktop_theme + "-Dark"}
                     : std::vector{desktop_theme};
    else
        names = {dark ? desktop_theme : desktop_theme.substr(0, suffix)};
    if (std::find(names.begin(), names.end(), toolkit_theme) == names.end())
        names.emplace_back(toolkit_theme);
    return names;
}

}

Theme::Theme()
{
    gboolean dark = FALSE;
    g_object_get(gtk_settings_get_default(), prefer_dark, &dark, nullptr);
    m_desktop_prefers_dark = dark;
    m_tasks.spawn(follow_desktop());
}

// Pages set their window's theme whenever they start or show, so only a change reaches the toolkit.
void Theme::set(Appearance appearance)
{
    if (std::exchange(m_appearance, appearance) != appearance)
        apply();
}

// Current desktops announce their dark style through the settings portal, which GTK 3 does not read.
Task<> Theme::follow_desktop()
{
    AsyncCall connecting;
    g_dbus_proxy_new_for_bus(G_BUS_TYPE_SESSION, G_DBUS_PROXY_FLAGS_DO_NOT_LOAD_PROPERTIES, nullptr,
        "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings",
        connecting.cancellable(), AsyncCall::ready, connecting.data());
    auto const connected = co_await connecting.result();
    m_portal.reset(g_dbus_proxy_new_for_bus_finish(connected.get(), nullptr));
    if (!m_portal)
        co_return;

    m_portal_signal = connect(m_portal.get(), "g-signal::SettingChanged", [this](char*, char*, GVariant* change) {
        if (!g_variant_is_of_type(change, G_VARIANT_TYPE("(ssv)")))
            return;
        char const* space = nullptr;
        char const* key = nullptr;
        g_variant_get(change, "(&s&sv)", &space, &key, nullptr);
        if (g_str_equal(space, portal_namespace) && g_str_equal(key, portal_key))
            desktop_scheme_changed(Variant(g_variant_get_child_value(change, 2)).get());
    });

    AsyncCall reading;
    g_dbus_proxy_call(m_portal.get(), "Read", g_variant_new("(ss)", portal_namespace, portal_key),
        G_DBUS_CALL_FLAGS_NONE, -1, reading.cancellable(), AsyncCall::ready, reading.data());
    auto const read = co_await reading.result();
    Variant const reply(g_dbus_proxy_call_finish(m_portal.get(), read.get(), nullptr));
    if (reply && g_variant_is_of_type(reply.get(), G_VARIANT_TYPE("(v)")))
        desktop_scheme_changed(Variant(g_variant_get_child_value(reply.get(), 0)).get());
}

void Theme::desktop_scheme_changed(GVariant* value)
{
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_VARIANT)) {
        desktop_scheme_changed(Variant(g_variant_get_variant(value)).get());
    } else if (g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32)) {
        m_desktop_prefers_dark = g_variant_get_uint32(value) == portal_dark;
        if (m_appearance == Appearance::System)
            apply();
    }
}

void Theme::apply()
{
    return_to_desktop_theme();
    bool const dark = m_appearance == Appearance::System ? m_desktop_prefers_dark : m_appearance == Appearance::Dark;
    gboolean was_dark = FALSE;
    g_object_get(gtk_settings_get_default(), prefer_dark, &was_dark, nullptr);
    // Setting it reloads the theme even when nothing changes.
    if (dark != static_cast<bool>(was_dark))
        g_object_set(gtk_settings_get_default(), prefer_dark, static_cast<gboolean>(dark), nullptr);

    // The desktop's own choice is shown as its theme gives it; the application's, whatever the theme.
    if (m_appearance == Appearance::System)
        return;
    auto const desktop_theme = current_theme_name();
    for (auto const& name : themes_to_try(desktop_theme, dark)) {
        if (name != desktop_theme) {
            m_replaced_theme = desktop_theme;
            g_object_set(gtk_settings_get_default(), theme_name, name.c_str(), nullptr);
        }
        if (theme_is_dark().value_or(dark) == dark)
            return;
    }
    return_to_desktop_theme();
}

void Theme::return_to_desktop_theme()
{
    auto const name = std::exchange(m_replaced_theme, std::nullopt);
    if (!name)
        return;
    // Only a reset lets a settings daemon's changes through again. Without a daemon it would forget the user's file.
    GValue announced = G_VALUE_INIT;
    g_value_init(&announced, G_TYPE_STRING);
    if (gdk_screen_get_setting(gdk_screen_get_default(), theme_name, &announced))
        gtk_settings_reset_property(gtk_settings_get_default(), theme_name);
    else
        g_object_set(gtk_settings_get_default(), theme_name, name->c_str(), nullptr);
    g_value_unset(&announced);
}

}
