/*
 * Opens, finds, hides and fits windows by way of the runtime's list of them. Opening installs the
 * navigation hooks where they apply, and fitting measures the live window and lets fit_into decide
 * where it goes.
 */
#include "main/shell/windows.h"

#include "main/shell/navigation.h"
#include "main/shell/placement.h"

#include <chrono>

namespace qorn {

namespace {

constexpr std::chrono::milliseconds second_fit_delay{400};

void fit_window_to_monitor(App& app, platform::Window& window)
{
    // Such a window is placed by the window manager, and a full-screen one is meant to cover the panels.
    if (window.is_maximized() || window.is_fullscreen())
        return;
    // A window that reports no monitor is measured against the primary one. With neither, it stays
    // as it is.
    auto monitor = window.monitor();
    if (!monitor)
        monitor = app.platform.display.primary_monitor();
    if (!monitor)
        return;

    auto const outer = window.frame();
    auto const inner = window.content_size();
    auto const fitted = fit_into(monitor->work_area, outer, inner);
    // The size goes first, because the fitted position is reckoned for the frame after it has
    // shrunk. A window that already fits is not touched.
    if (fitted.size != inner)
        window.resize_content(fitted.size);
    if (fitted.position != outer.origin)
        window.move_frame(fitted.position);
}

}

Result<runtime::PageWindow*> open_window(App& app, runtime::WindowPlan const& plan)
{
    auto window = app.runtime.windows().open(plan);
    // A page from outside gets no hooks, and a failed opening passes straight through to the
    // caller.
    if (auto const* page = std::get_if<runtime::OwnPage>(&plan.page); window && page)
        install_app_window_hooks(app, **window, page->path);
    return window;
}

Result<void> open_fitted_window(App& app, runtime::WindowPlan const& plan)
{
    return open_window(app, plan).map([&](runtime::PageWindow* window) {
        schedule_fit_window(app, *window);
        bring_forward(*window->frame);
    });
}

void schedule_fit_window(App& app, runtime::PageWindow& window)
{
    auto const fit = [&app, &frame = *window.frame] { fit_window_to_monitor(app, frame); };
    fit();
    // The window's own subscriptions hold the delayed call, since it refers to that window's
    // frame.
    window.subscriptions.push_back(app.platform.loop.after(second_fit_delay, fit));
}

platform::Window* find_window(App& app, std::string_view label)
{
    // Null for an unknown label. The window keeps ownership of its frame, so the pointer must not
    // be kept beyond it.
    auto const* window = app.runtime.windows().find(label);
    return window ? window->frame.get() : nullptr;
}

void hide_window(App& app, std::string_view label)
{
    if (auto* window = find_window(app, label))
        window->hide();
}

}
