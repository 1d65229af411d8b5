#include "main/shell/main_window.h"

#include "main/shell/labels.h"
#include "main/shell/placement.h"
#include "main/shell/tray_hint.h"
#include "main/shell/windows.h"

namespace qorn {

Result<void> open_main_window(App& app)
{
    runtime::WindowPlan const plan{
        .label = std::string(main_label),
        .page = runtime::OwnPage{"index.html"},
        .options =
            {
                .title = "Тевло",
                .size = main_window_size(app.platform.display.primary_monitor()),
                .minimum_size = main_window_minimum_size,
                .has_menu_bar = true,
            },
    };
    return open_window(app, plan).map([&](runtime::PageWindow* window) {
        window->on_close_request = [&app] {
            hide_window(app, main_label);
            show_tray_hint_once(app);
        };
        schedule_fit_window(app, *window);
        // The page is what the user waits for: it starts loading while the rest of the application is set up.
        runtime::Windows::load_now(*window);
    });
}

void show_main_window(App& app)
{
    if (auto* window = find_window(app, main_label))
        bring_forward(*window);
}

void toggle_main_window(App& app)
{
    auto* window = find_window(app, main_label);
    if (window && window->is_visible() && !window->is_minimized() && window->is_focused())
        window->hide();
    else
        show_main_window(app);
}

void send_app_action(App& app, std::string_view action, std::optional<std::string> const& argument)
{
    // No other page carries actions out, so without the window the action is lost.
    if (!find_window(app, main_label))
        return;
    show_main_window(app);
    // Its page may still be loading, or setting up its listeners, when a key or the tray is pressed at launch.
    app.runtime.emit_held_to(main_label, "app-action", {{"action", action}, {"arg", argument}});
}

}
