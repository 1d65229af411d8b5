#include "main/quick/quick_window.h"

#include "base/log.h"
#include "main/capture/screenshot.h"
#include "main/quick/placement.h"
#include "main/shell/labels.h"
#include "main/shell/main_window.h"
#include "main/shell/windows.h"

namespace qorn {

namespace {

void remember_previous_window(App& app)
{
    if (auto const* window = find_window(app, quick_label); window && !window->is_visible())
        app.quick.previous_window = app.platform.display.active_window();
}

void show_quick_window(App& app)
{
    auto* window = find_window(app, quick_label);
    if (!window)
        return;
    if (auto const monitor = monitor_under_cursor(app.platform.display))
        window->move_frame(quick_window_position(monitor->bounds));
    window->show();
    window->focus();
    // Held for a page that does not listen yet, just after the start: it puts the caret in the field.
    app.runtime.emit_held_to(quick_label, "quick-show", nullptr);
}

void on_quick_window_event(platform::Window& window, bool focused)
{
    // Its own file dialog takes the focus too, and gives it back.
    if (!focused && !window.has_dialog())
        window.hide();
}

}

void hide_quick_window_on_blur(App& app)
{
    auto* page = app.runtime.windows().find(quick_label);
    if (!page)
        return;
    page->subscriptions.push_back(page->frame->focus_changed.connect(
        [&window = *page->frame](bool focused) { on_quick_window_event(window, focused); }));
}

void toggle_quick_window(App& app)
{
    if (auto* window = find_window(app, quick_label); window && window->is_visible()) {
        window->hide();
        return;
    }
    remember_previous_window(app);
    show_quick_window(app);
}

void quick_hide(App& app)
{
    hide_window(app, quick_label);
}

void open_in_main(App& app, std::optional<std::string> const& chat_id)
{
    quick_hide(app);
    send_app_action(app, chat_id ? "open-chat" : "new-chat", chat_id);
}

Task<> ask_about_screen(App& app)
{
    // Before the capture, which ends by bringing the main window forward.
    remember_previous_window(app);
    quick_hide(app);

    CaptureSettings const settings{.mode = platform::CaptureMode::Window, .show_after = false};
    auto const shot = co_await capture_screen(app, settings);
    if (!shot) {
        log("screen", "{}", shot.error());
    } else if (*shot && find_window(app, quick_label)) {
        show_quick_window(app);
        app.runtime.emit("quick-attach", {{"path", **shot}, {"screen", true}});
    }
}

}
