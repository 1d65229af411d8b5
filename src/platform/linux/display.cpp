/*
 * Answers questions about monitors and the pointer from GDK, creates windows, and carries out
 * chosen menu entries. Monitors are asked for afresh on each call, so nothing here goes stale when
 * one is plugged in. A new menu bar is stored and then announced by a signal. A chosen entry
 * passes through perform, which tries an editing command first, then a standard role, then the
 * application's own handler.
 */
#include "platform/linux/display.h"

#include "platform/linux/menus.h"
#include "platform/linux/window.h"
#include "platform/linux/window_manager.h"

#include <webkit2/webkit2.h>

namespace qorn::platform {

namespace {

// Null gives none, so callers can hand over GDK's answer unchecked.
std::optional<Monitor> describe(GdkMonitor* monitor)
{
    if (!monitor)
        return std::nullopt;
    GdkRectangle bounds;
    GdkRectangle work_area;
    gdk_monitor_get_geometry(monitor, &bounds);
    gdk_monitor_get_workarea(monitor, &work_area);
    return Monitor{to_rect(bounds), to_rect(work_area), gdk_monitor_get_scale_factor(monitor)};
}

void set_window_icon(std::string_view png)
{
    // The stream only borrows the PNG bytes, which is enough because decoding ends before this
    // function returns. If they cannot be decoded, the default icon stays as it was.
    Ref<GInputStream> const stream(g_memory_input_stream_new_from_data(png.data(), std::ssize(png), nullptr));
    if (Ref<GdkPixbuf> const icon{gdk_pixbuf_new_from_stream(stream.get(), nullptr, nullptr)})
        gtk_window_set_default_icon(icon.get());
}

void edit_focused_page(GtkWindow* window, char const* command)
{
    auto* const focused = gtk_window_get_focus(window);
    // The check is also false for null, so the command is dropped when nothing, or something other
    // than a web view, has the focus.
    if (WEBKIT_IS_WEB_VIEW(focused))
        webkit_web_view_execute_editing_command(WEBKIT_WEB_VIEW(focused), command);
}

}

// The watch calls back into this object. Being declared after the signal it emits, it is destroyed
// before that signal.
X11Display::X11Display(About about, std::string_view icon_png, Application& application)
    : m_about(std::move(about))
    , m_application(application)
    , m_active_window_watch(watch_active_window([this] { active_window_changed.emit(); }))
{
    set_window_icon(icon_png);
}

std::unique_ptr<Window> X11Display::create_window(WindowOptions options)
{
    return std::make_unique<X11Window>(*this, std::move(options));
}

std::optional<Monitor> X11Display::primary_monitor() const
{
    auto* const display = gdk_display_get_default();
    auto* const primary = gdk_display_get_primary_monitor(display);
    // A desktop may have no primary monitor set; the first one then stands in. With no monitors at
    // all, that is null too and the answer is none.
    return describe(primary ? primary : gdk_display_get_monitor(display, 0));
}

std::vector<Monitor> X11Display::monitors() const
{
    auto* const display = gdk_display_get_default();
    std::vector<Monitor> all;
    for (int index = 0; index < gdk_display_get_n_monitors(display); ++index) {
        if (auto const monitor = describe(gdk_display_get_monitor(display, index)))
            all.push_back(*monitor);
    }
    return all;
}

std::optional<Point> X11Display::cursor_position() const
{
    auto* const pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
    if (!pointer)
        return std::nullopt;
    Point at;
    gdk_device_get_position(pointer, nullptr, &at.x, &at.y);
    return at;
}

std::optional<WindowId> X11Display::active_window() const
{
    return active_window_id();
}

void X11Display::activate(WindowId id)
{
    activate_window(id);
}

std::optional<Monitor> X11Display::monitor_at(Point point) const
{
    return describe(gdk_display_get_monitor_at_point(gdk_display_get_default(), point.x, point.y));
}

void X11Display::set_menu_bar(std::vector<Menu> menus, MenuHandler handler)
{
    m_menus = std::move(menus);
    m_menu_handler = std::move(handler);
    // Comes last, so that a listener calling menus() gets the new ones.
    menus_changed.emit();
}

void X11Display::perform(MenuItem const& item, Window& window, GtkWindow* widget)
{
    if (auto const* const command = editing_command(item))
        edit_focused_page(widget, command);
    else if (auto const* const standard = std::get_if<StandardMenuItem>(&item))
        perform_role(standard->role, window, widget);
    else if (auto const* const action = std::get_if<MenuAction>(&item))
        m_menu_handler(action->id);
}

void X11Display::perform_role(MenuRole role, Window& window, GtkWindow* widget)
{
    switch (role) {
    case MenuRole::About:
        // The dialog outlasts this call, so the task holds its own reference to the window.
        return m_tasks.spawn(show_about_dialog(retain(widget), m_about));
    case MenuRole::HideApplication:
        return hiding_application.emit();
    case MenuRole::HideOthers:
        return minimize_other_applications();
    case MenuRole::ShowAll:
        return unminimize_all_applications();
    case MenuRole::Quit:
        return m_application.quit();
    case MenuRole::CloseWindow:
        // Only a request, like the title bar's close button: a delete-event handler can still
        // refuse it.
        return gtk_window_close(widget);
    case MenuRole::FullScreen:
        return window.set_fullscreen(!window.is_fullscreen());
    case MenuRole::Minimize:
        return window.set_minimized(true);
    case MenuRole::Zoom:
        return window.set_maximized(!window.is_maximized());
    default:
        return;
    }
}

}
