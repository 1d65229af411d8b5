/*
 * Lets a page steer the window it sits in and tells it what happens there. Commands go from the
 * page to the window found by the caller's label. Events go the other way: add_window_commands
 * listens for newly opened own pages, and report_events then ties each one's frame and view to the
 * bridge.
 */
#include "runtime/services/services.h"

namespace qorn::runtime {

// The label must still belong to an open window, since find returns null for any other and the
// result is dereferenced as it is.
platform::Window& calling_window(Services& services, Caller const& caller)
{
    return *services.windows.find(caller.label)->frame;
}

namespace {

using platform::FileDrag;
using platform::Window;

// Makes a command of what a window can do as it is.
template<auto method, auto... arguments>
auto on_window(Services& services, Caller const& caller)
{
    // Method and arguments are template parameters, so each use is a plain function that
    // commands.add can take: on_window<&Window::set_minimized, true> calls set_minimized(true).
    // What the method returns, such as the bool of is_maximized, becomes the answer.
    return (calling_window(services, caller).*method)(arguments...);
}

void close(Services& services, Caller const& caller)
{
    // Goes through Windows::close, so the window's on_close_request can still keep it open.
    services.windows.close(caller.label);
}

void toggle_maximize(Services& services, Caller const& caller)
{
    auto& window = calling_window(services, caller);
    window.set_maximized(!window.is_maximized());
}

void set_title(Services& services, Caller const& caller, std::string const& title)
{
    calling_window(services, caller).set_title(title);
}

Result<void> set_theme(Services& services, Caller const& caller, std::optional<std::string_view> theme)
{
    // No theme means following the system. An unknown name fails before the window is touched.
    auto appearance = platform::Appearance::System;
    if (theme == "light")
        appearance = platform::Appearance::Light;
    else if (theme == "dark")
        appearance = platform::Appearance::Dark;
    else if (theme)
        return failure("unknown theme");
    calling_window(services, caller).set_appearance(appearance);
    return {};
}

Json describe(FileDrag const& drag)
{
    switch (drag.phase) {
    case FileDrag::Phase::Enter:
        return {{"type", "enter"}};
    case FileDrag::Phase::Over:
        return {{"type", "over"}};
    case FileDrag::Phase::Leave:
        return {{"type", "leave"}};
    case FileDrag::Phase::Drop:
        // Leaves the switch for the return below, the one answer that carries paths.
        break;
    }
    return {{"type", "drop"}, {"paths", drag.paths}};
}

void report_events(Services& services, PageWindow& window)
{
    // The lambda keeps the last size and maximised state, and sends only when the pair differs.
    // Going from 800x600 to maximised sends one event; another signal with the same pair sends
    // none.
    auto const report_resize = [&services, &window, last = std::pair(platform::Size(), false)]() mutable {
        auto const now = std::pair(window.frame->content_size(), window.frame->is_maximized());
        if (std::exchange(last, now) != now)
            services.bridge.emit_to(*window.view, "window-resized", nullptr);
    };
    auto const report_drag = [&services, &window](FileDrag const& drag) {
        // By dropping a path, the user hands it to the page.
        if (drag.phase == FileDrag::Phase::Drop) {
            for (auto const& path : drag.paths)
                services.file_scope.allow_file(path);
        }
        // Sent after the paths are allowed, so a page that reads a dropped file on hearing of it
        // finds the file in scope.
        services.bridge.emit_to(*window.view, "window-drag-drop", describe(drag));
    };
    // Both listeners hold a reference to the window, so their subscriptions live in it. They are
    // declared after the view and the frame, and so end before them.
    window.subscriptions.push_back(window.frame->geometry_changed.connect(report_resize));
    window.subscriptions.push_back(window.view->file_dragged.connect(report_drag));
}

}

void add_window_commands(Commands& commands, Services& services)
{
    commands.add("plugin:window|show", on_window<&Window::show>, services);
    commands.add("plugin:window|set_focus", on_window<&Window::focus>, services);
    commands.add("plugin:window|close", close, services);
    commands.add("plugin:window|minimize", on_window<&Window::set_minimized, true>, services);
    commands.add("plugin:window|maximize", on_window<&Window::set_maximized, true>, services);
    commands.add("plugin:window|unmaximize", on_window<&Window::set_maximized, false>, services);
    commands.add("plugin:window|toggle_maximize", toggle_maximize, services);
    commands.add("plugin:window|internal_toggle_maximize", toggle_maximize, services);
    commands.add("plugin:window|is_maximized", on_window<&Window::is_maximized>, services);
    commands.add("plugin:window|is_fullscreen", on_window<&Window::is_fullscreen>, services);
    commands.add("plugin:window|start_dragging", on_window<&Window::start_dragging>, services);
    commands.add("plugin:window|set_title", set_title, services, {"title"});
    commands.add("plugin:window|set_theme", set_theme, services, {"theme"});

    services.window_events =
        services.windows.own_page_opened.connect(std::bind_front(report_events, std::ref(services)));
}

}
