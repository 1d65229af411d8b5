#include "platform/linux/window_manager.h"

#include "platform/linux/glib.h"

#include <gdk/gdkx.h>

#include <vector>

namespace qorn::platform {

namespace {

constexpr auto active_window_property = "_NET_ACTIVE_WINDOW";

std::vector<XID> root_window_list(char const* property)
{
    int size = 0;
    guchar* data = nullptr;
    if (!gdk_property_get(gdk_get_default_root_window(), gdk_atom_intern_static_string(property),
            gdk_atom_intern_static_string("WINDOW"), 0, G_MAXINT, FALSE, nullptr, nullptr, &size, &data))
        return {};
    Handle<XID, g_free> const ids(reinterpret_cast<XID*>(data));
    return {ids.get(), ids.get() + size / sizeof(XID)};
}

// Panels and the desktop are left out. A window may be gone by the time that it is asked, which is no error.
void for_each_application_window(std::function<void(GdkWindow*)> const& visit)
{
    auto* const display = gdk_display_get_default();
    gdk_x11_display_error_trap_push(display);
    for (auto const id : root_window_list("_NET_CLIENT_LIST")) {
        Ref<GdkWindow> const window(gdk_x11_window_foreign_new_for_display(display, id));
        if (window && gdk_window_get_type_hint(window.get()) == GDK_WINDOW_TYPE_HINT_NORMAL)
            visit(window.get());
    }
    gdk_x11_display_error_trap_pop_ignored(display);
}

}

void activate_window(GtkWindow* window)
{
    gtk_window_present_with_time(window, gdk_x11_get_server_time(gtk_widget_get_window(GTK_WIDGET(window))));
}

void activate_window(WindowId id)
{
    // Window managers refuse an application that activates another's window, but obey a task switcher.
    constexpr long from_task_switcher = 2;
    XEvent request{.xclient = {
                       .type = ClientMessage,
                       .window = static_cast<XID>(id),
                       .message_type = gdk_x11_get_xatom_by_name(active_window_property),
                       .format = 32,
                       .data = {.l = {from_task_switcher, CurrentTime}},
                   }};
    XSendEvent(gdk_x11_get_default_xdisplay(), gdk_x11_get_default_root_xwindow(), False,
        SubstructureRedirectMask | SubstructureNotifyMask, &request);
}

std::optional<WindowId> active_window_id()
{
    auto const active = root_window_list(active_window_property);
    if (active.empty() || active.front() == None)
        return std::nullopt;
    return WindowId{active.front()};
}

bool is_active_window(GtkWindow* window)
{
    return gtk_window_is_active(window)
        || active_window_id() == WindowId{GDK_WINDOW_XID(gtk_widget_get_window(GTK_WIDGET(window)))};
}

Subscription watch_active_window(std::function<void()> changed)
{
    auto const filter = +[](GdkXEvent* raw, GdkEvent*, gpointer listener) {
        auto const& event = *static_cast<XEvent*>(raw);
        if (event.type == PropertyNotify && event.xproperty.atom == gdk_x11_get_xatom_by_name(active_window_property))
            (*static_cast<std::function<void()>*>(listener))();
        return GDK_FILTER_CONTINUE;
    };
    auto* const root = gdk_get_default_root_window();
    auto const listener = std::make_shared<std::function<void()>>(std::move(changed));
    gdk_window_set_events(root, static_cast<GdkEventMask>(gdk_window_get_events(root) | GDK_PROPERTY_CHANGE_MASK));
    gdk_window_add_filter(root, filter, listener.get());
    return Subscription([root, filter, listener] { gdk_window_remove_filter(root, filter, listener.get()); });
}

void minimize_other_applications()
{
    for_each_application_window([](GdkWindow* window) {
        if (gdk_window_get_window_type(window) == GDK_WINDOW_FOREIGN)
            XIconifyWindow(GDK_WINDOW_XDISPLAY(window), GDK_WINDOW_XID(window), gdk_x11_get_default_screen());
    });
}

void unminimize_all_applications()
{
    for_each_application_window(
        [](GdkWindow* window) { XMapWindow(GDK_WINDOW_XDISPLAY(window), GDK_WINDOW_XID(window)); });
}

}
