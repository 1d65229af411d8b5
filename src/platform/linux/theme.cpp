#include "platform/linux/theme.h"

#include "base/text.h"
#include "platform/linux/async.h"
#include "platform/linux/session_bus.h"

namespace qorn::platform {

namespace {

constexpr auto theme_name = "gtk-theme-name";
constexpr auto prefer_dark = "gtk-application-prefer-dark-theme";

constexpr auto portal_namespace = "org.freedesktop.appearance";
constexpr auto portal_key = "color-scheme";
constexpr guint32 portal_dark = 1;

}

Theme::Theme()
{
    gboolean dark = FALSE;
    g_object_get(gtk_settings_get_default(), prefer_dark, &dark, nullptr);
    m_desktop_prefers_dark = dark;
    m_tasks.spawn(follow_desktop());
}

void Theme::set(Appearance appearance)
{
    m_appearance = appearance;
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
        apply();
    }
}

void Theme::apply()
{
    if (m_appearance == Appearance::Light)
        leave_dark_theme();
    else
        return_to_desktop_theme();

    gboolean const dark =
        m_appearance == Appearance::System ? m_desktop_prefers_dark : m_appearance == Appearance::Dark;
    gboolean was_dark = FALSE;
    g_object_get(gtk_settings_get_default(), prefer_dark, &was_dark, nullptr);
    // Setting it reloads the theme even when nothing changes.
    if (dark != was_dark)
        g_object_set(gtk_settings_get_default(), prefer_dark, dark, nullptr);
}

// A theme such as "Adwaita-dark" is dark whatever the application prefers.
void Theme::leave_dark_theme()
{
    char* current = nullptr;
    g_object_get(gtk_settings_get_default(), theme_name, &current, nullptr);
    auto const name = text_or_empty(OwnedText(current).get());
    auto const suffix = ascii_lower(name).rfind("-dark");
    if (suffix == std::string::npos)
        return;
    m_replaced_theme = name;
    g_object_set(gtk_settings_get_default(), theme_name, name.substr(0, suffix).c_str(), nullptr);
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
