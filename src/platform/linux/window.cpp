#include "platform/linux/window.h"

#include "platform/linux/display.h"
#include "platform/linux/event_loop.h"
#include "platform/linux/menus.h"
#include "platform/linux/overlay.h"
#include "platform/linux/web_view.h"
#include "platform/linux/window_manager.h"

namespace qorn::platform {

namespace {

Point centred(Size size, std::optional<Monitor> const& monitor)
{
    if (!monitor)
        return {};
    auto const [origin, area] = monitor->work_area;
    return {origin.x + (area.width - size.width) / 2, origin.y + (area.height - size.height) / 2};
}

}

Rect to_rect(GdkRectangle const& rectangle)
{
    return {{rectangle.x, rectangle.y}, {rectangle.width, rectangle.height}};
}

X11Window::X11Window(X11Display& display, WindowOptions options)
    : m_display(display)
    , m_options(std::move(options))
    , m_widget(own(gtk_window_new(GTK_WINDOW_TOPLEVEL)))
    , m_overlay(create_overlay())
{
    gtk_window_set_title(window(), m_options.title.c_str());
    gtk_window_set_accept_focus(window(), m_options.takes_focus);
    gtk_window_set_focus_on_map(window(), m_options.takes_focus);
    // A modal dialog blocks the windows of its group.
    gtk_window_group_add_window(Ref<GtkWindowGroup>(gtk_window_group_new()).get(), window());
    if (m_options.floating)
        make_floating();

    auto* const column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_container_add(GTK_CONTAINER(window()), column);
    if (m_options.has_menu_bar) {
        m_menu_bar = gtk_menu_bar_new();
        gtk_box_pack_start(GTK_BOX(column), m_menu_bar, FALSE, FALSE, 0);
        fill_menus();
    }
    gtk_box_pack_start(GTK_BOX(column), m_overlay, TRUE, TRUE, 0);
    gtk_widget_set_size_request(m_overlay, m_options.minimum_size.width, m_options.minimum_size.height);
    gtk_widget_show_all(column);

    resize_content(m_options.size);
    move_frame(m_options.position ? *m_options.position : centred(inner_size(), display.primary_monitor()));
    gtk_widget_realize(m_widget.get());
    listen();
}

X11Window::~X11Window()
{
    m_subscriptions.clear();
    // The views have their own owners.
    gtk_container_foreach(
        GTK_CONTAINER(m_overlay),
        [](GtkWidget* view, gpointer overlay) { gtk_container_remove(GTK_CONTAINER(overlay), view); }, m_overlay);
}

void X11Window::make_floating()
{
    gtk_window_set_decorated(window(), FALSE);
    gtk_window_set_skip_taskbar_hint(window(), TRUE);
    gtk_window_set_skip_pager_hint(window(), TRUE);

    // Without a compositor, see-through pixels would be black; the theme's background is painted instead.
    auto* const screen = gdk_screen_get_default();
    auto* const visual = gdk_screen_get_rgba_visual(screen);
    if (!visual)
        return;
    gtk_widget_set_visual(m_widget.get(), visual);
    auto const follow_compositor = [this, screen] {
        gtk_widget_set_app_paintable(m_widget.get(), gdk_screen_is_composited(screen));
    };
    follow_compositor();
    m_subscriptions.push_back(connect(screen, "composited-changed", follow_compositor));
}

void X11Window::fill_menus()
{
    m_menu_connections = fill_menu_bar(
        m_menu_bar, m_display.menus(), [this](MenuItem const& item) { m_display.perform(item, *this, window()); });
}

void X11Window::listen()
{
    auto const on = [this](char const* signal, auto handler) {
        m_subscriptions.push_back(connect(window(), signal, std::move(handler)));
    };
    on("delete-event", [this](GdkEvent*) -> gboolean {
        close_requested.emit();
        return GDK_EVENT_STOP;
    });
    on("key-press-event", [this](GdkEventKey* key) -> gboolean {
        handle_key(key);
        return GDK_EVENT_STOP;
    });
    on("configure-event", [this](GdkEvent*) -> gboolean {
        geometry_changed.emit();
        return GDK_EVENT_PROPAGATE;
    });
    on("window-state-event", [this](GdkEventWindowState* event) -> gboolean {
        if (is_visible() && !(event->changed_mask & GDK_WINDOW_STATE_WITHDRAWN))
            change_state(event->changed_mask, event->new_window_state);
        return GDK_EVENT_PROPAGATE;
    });

    // In a later turn, so that a listener never runs inside our own `hide` or GDK's reading of events.
    auto const check_focus = [this] { m_focus_check = start_timer({}, [this] { update_focus(); }); };
    on("notify::is-active", [check_focus](GParamSpec*) { check_focus(); });
    on("hide", check_focus);
    m_subscriptions.push_back(m_display.active_window_changed.connect(check_focus));

    m_subscriptions.push_back(m_display.hiding_application.connect([this] {
        if (is_visible() && !m_options.floating)
            set_minimized(true);
    }));
    if (m_menu_bar)
        m_subscriptions.push_back(m_display.menus_changed.connect([this] { fill_menus(); }));
}

// The page gets a key first. The engine takes every key, and sends one that the page left unhandled through here a
// second time, declining it. Only then does the menu act, so a key acts once and a page can record any shortcut.
void X11Window::handle_key(GdkEventKey* key)
{
    if (gtk_window_propagate_key_event(window(), key))
        return;
    auto const item = find_item_for_key(m_display.menus(), *key);
    if (item && (m_menu_bar || editing_command(*item)))
        m_display.perform(*item, *this, window());
    else
        gtk_window_activate_key(window(), key);
}

void X11Window::update_focus()
{
    auto const focused = is_visible() && is_active_window(window());
    if (std::exchange(m_focused, focused) != focused)
        focus_changed.emit(focused);
}

void X11Window::set_content(WebView& view)
{
    auto* const widget = static_cast<EngineView&>(view).widget();
    gtk_container_add(GTK_CONTAINER(m_overlay), widget);
    gtk_widget_show(widget);
    if (m_options.takes_focus)
        gtk_widget_grab_focus(widget);
    // GTK lays out only what is shown, but a hidden page already measures itself.
    allocate_now(widget, content_size());
}

Result<void> X11Window::add_overlay(WebView& view)
{
    if (m_display.refuses_child_views)
        return failure("views over a window are switched off");
    add_to_overlay(m_overlay, static_cast<EngineView&>(view).widget());
    return {};
}

void X11Window::place_overlay(WebView& view, Rect area, bool visible)
{
    place_in_overlay(m_overlay, static_cast<EngineView&>(view).widget(), area, visible);
}

void X11Window::set_title(std::string const& title)
{
    gtk_window_set_title(window(), title.c_str());
}

void X11Window::set_appearance(Appearance appearance)
{
    m_display.theme().set(appearance);
}

void X11Window::show()
{
    if (is_visible())
        return;
    if (m_options.floating)
        gtk_window_set_keep_above(window(), TRUE);
    move_frame(m_position);
    gtk_widget_show(m_widget.get());
}

void X11Window::hide()
{
    if (!is_visible())
        return;
    auto const outer = frame();
    auto const inner = inner_size();
    m_position = outer.origin;
    m_decoration = {outer.size.width - inner.width, outer.size.height - inner.height};
    gtk_widget_hide(m_widget.get());
}

void X11Window::focus()
{
    if (is_visible() && m_options.takes_focus)
        activate_window(window());
}

void X11Window::set_minimized(bool on)
{
    request_state(GDK_WINDOW_STATE_ICONIFIED, on, gtk_window_iconify, gtk_window_deiconify);
}

void X11Window::set_maximized(bool on)
{
    request_state(GDK_WINDOW_STATE_MAXIMIZED, on, gtk_window_maximize, gtk_window_unmaximize);
}

void X11Window::set_fullscreen(bool on)
{
    request_state(GDK_WINDOW_STATE_FULLSCREEN, on, gtk_window_fullscreen, gtk_window_unfullscreen);
}

void X11Window::request_state(GdkWindowState state, bool on, void (*enter)(GtkWindow*), void (*leave)(GtkWindow*))
{
    (on ? enter : leave)(window());
    // A hidden window gets its state when it is shown, and no window manager answers until then.
    if (!is_visible())
        change_state(state, on ? state : 0);
}

void X11Window::change_state(unsigned mask, unsigned values)
{
    auto const before = std::exchange(m_state, (m_state & ~mask) | (values & mask));
    if ((before ^ m_state) & (GDK_WINDOW_STATE_MAXIMIZED | GDK_WINDOW_STATE_FULLSCREEN))
        geometry_changed.emit();
}

int X11Window::menu_bar_height() const
{
    int height = 0;
    if (m_menu_bar)
        gtk_widget_get_preferred_height(m_menu_bar, &height, nullptr);
    return height;
}

Size X11Window::inner_size() const
{
    Size size;
    gtk_window_get_size(window(), &size.width, &size.height);
    return size;
}

Rect X11Window::frame() const
{
    if (!is_visible()) {
        auto const inner = inner_size();
        return {m_position, {inner.width + m_decoration.width, inner.height + m_decoration.height}};
    }
    GdkRectangle extents;
    gdk_window_get_frame_extents(gtk_widget_get_window(m_widget.get()), &extents);
    return to_rect(extents);
}

Size X11Window::content_size() const
{
    auto const inner = inner_size();
    return {inner.width, inner.height - menu_bar_height()};
}

std::optional<Monitor> X11Window::monitor() const
{
    auto const [origin, size] = frame();
    return m_display.monitor_at({origin.x + size.width / 2, origin.y + size.height / 2});
}

void X11Window::move_frame(Point position)
{
    m_position = position;
    gtk_window_move(window(), position.x, position.y);
}

void X11Window::resize_content(Size size)
{
    // Window managers respect a position that is marked as the user's. A floating window is held to its size by
    // limits, because GTK would fit a window that is not resizable to the page's own size.
    GdkGeometry limits{
        .min_width = size.width, .min_height = size.height, .max_width = size.width, .max_height = size.height};
    auto const hints = GDK_HINT_USER_POS | (m_options.floating ? GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE : 0);
    gtk_window_set_geometry_hints(window(), nullptr, &limits, static_cast<GdkWindowHints>(hints));
    gtk_window_resize(window(), size.width, size.height + menu_bar_height());
}

void X11Window::start_dragging()
{
    auto* const pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
    Point at;
    GdkModifierType held{};
    gdk_window_get_device_position(gdk_get_default_root_window(), pointer, &at.x, &at.y, &held);
    // After a quick click the request comes too late, and the window would stick to the pointer.
    if (held & GDK_BUTTON1_MASK)
        gtk_window_begin_move_drag(window(), GDK_BUTTON_PRIMARY, at.x, at.y, GDK_CURRENT_TIME);
}

Task<std::vector<Path>> X11Window::choose_files(FileDialog request)
{
    return show_file_dialog(retain(window()), std::move(request));
}

Task<bool> X11Window::ask(MessageDialog message)
{
    return show_message_dialog(retain(window()), std::move(message));
}

bool X11Window::has_dialog() const
{
    auto* const modal = gtk_window_group_get_current_grab(gtk_window_get_group(window()));
    return GTK_IS_DIALOG(modal);
}

Task<std::optional<std::string>> X11Window::popup_menu(std::vector<MenuItem> items, std::optional<Point> at)
{
    // The page's point, where the window's own content begins below the menu bar.
    std::optional<GdkRectangle> spot;
    auto* const content = gtk_bin_get_child(GTK_BIN(m_overlay));
    int x = 0;
    int y = 0;
    if (at && content && gtk_widget_translate_coordinates(content, m_widget.get(), at->x, at->y, &x, &y))
        spot = GdkRectangle{x, y, 1, 1};
    auto const choice = co_await show_popup_menu(retain(m_widget.get()), std::move(items), spot);
    auto const* const action = choice ? std::get_if<MenuAction>(&*choice) : nullptr;
    co_return action ? std::optional(action->id) : std::nullopt;
}

}
