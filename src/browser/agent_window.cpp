/*
 * Builds the separate window for the tabs and words its title by who is in control. When the main
 * window is hidden, missing or short of room, the position is left unset.
 */
#include "browser/agent_window.h"

#include <algorithm>

namespace qorn::browser {

namespace {

constexpr int gap = 8;

// To the right of the main window, if its monitor has room there.
std::optional<platform::Point> place_beside(platform::Window const& main)
{
    auto const monitor = main.monitor();
    if (!main.is_visible() || !monitor)
        return std::nullopt;
    auto const [origin, size] = main.frame();
    auto const screen = monitor->bounds;
    auto const x = origin.x + size.width + gap;
    // A main window at x 100 and 1000 wide gives x 1108, so the screen must reach at least to
    // 2308.
    if (x + default_page_size.width > screen.origin.x + screen.size.width
        || origin.y + default_page_size.height > screen.origin.y + screen.size.height)
        return std::nullopt;
    // A main window that starts above its monitor still gives a y on that monitor.
    return platform::Point{x, std::max(origin.y, screen.origin.y)};
}

}

std::unique_ptr<platform::Window> build_agent_window(AgentBrowser& browser)
{
    auto const* const main = browser.runtime.windows().find(browser.main_window);
    return browser.platform.display.create_window({
        .title = agent_window_title(browser.human),
        .size = default_page_size,
        .position = main ? place_beside(*main->frame) : std::nullopt,
    });
}

std::string agent_window_title(bool human)
{
    return human ? "Тевло - браузер: управляете вы" : "Тевло - браузер агента";
}

}
