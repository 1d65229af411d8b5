/*
 * Opens addresses for the agent and the user, and carries out the history, tab and panel commands.
 * Both ways of opening go through open_address, so an address is parsed and judged before a tab
 * gets it; only agent_browser_open is refused while the user is in control. Changes to the tabs or
 * the panel end in apply_agent_layout.
 */
#include "browser/tab_commands.h"

#include "browser/addresses.h"
#include "browser/tab_list.h"
#include "browser/tabs.h"

#include <algorithm>
#include <cmath>

namespace qorn::browser {

namespace {

// Beyond any screen, and within what window systems can place.
constexpr double max_points = 16384;

int to_points(double value)
{
    // Clamped before rounding, so the result fits an int: -5 gives 0, 10.6 gives 11 and 20000
    // gives 16384.
    return static_cast<int>(std::lround(std::clamp(value, 0.0, max_points)));
}

Result<platform::Url> open_address(
    AgentBrowser& browser, runtime::Caller const& caller, std::string_view address, bool new_tab)
{
    // A refused address skips and_then, so no tab is touched. map swaps the empty result of
    // opening for the address that was opened.
    return normalize_agent_url(browser.platform.urls, address).and_then([&](platform::Url const& url) {
        return open_agent_tab(browser, caller.label, url, new_tab).map([&] { return url; });
    });
}

}

Result<Json> agent_browser_open(
    AgentBrowser& browser, runtime::Caller const& caller, std::string_view address, bool new_tab)
{
    if (auto const error = human_control_error(browser))
        return failure(*error);
    auto const url = open_address(browser, caller, address, new_tab);
    if (!url)
        return failure(url.error());
    emit_agent_browser(browser, "open");
    if (auto* const window = agent_window(browser))
        window->show();
    return Json{{"url", url->text}, {"readOnly", is_read_only(browser, url->text)}};
}

Result<Json> agent_browser_go(
    AgentBrowser& browser, runtime::Caller const& caller, std::string_view address, bool new_tab)
{
    // Answers with the whole list of tabs, where agent_browser_open answers with the one address.
    return open_address(browser, caller, address, new_tab).map([&](auto const&) { return agent_tabs_json(browser); });
}

Result<void> agent_browser_nav(AgentBrowser& browser, std::string const& op)
{
    auto const tab = active_tab(browser);
    if (!tab)
        return failure(tab.error());
    auto& view = *(*tab)->view;
    // A reload is a new try, so the old reason must not be reported for it. The other operations
    // leave it in place.
    if (op == "reload")
        (*tab)->failure.reset();
    // In the isolated world, where a page cannot have replaced these functions to keep its visitor.
    auto const run = [&](std::string const& script) { view.evaluate(script, [](auto const&) {}); };
    if (op == "back")
        run("history.back()");
    else if (op == "forward")
        run("history.forward()");
    else if (op == "stop")
        run("window.stop()");
    else if (op == "reload")
        view.reload();
    else
        return unknown_operation(op);
    // The scripts' answers are dropped, so success means only that the operation was sent to the
    // view.
    return {};
}

Result<Json> agent_browser_tab(AgentBrowser& browser, std::string const& op, std::optional<std::string> const& id)
{
    // Selecting a label that no tab has, such as the empty one of a missing id, changes nothing
    // and still answers with the list.
    auto const label = id.value_or("");
    if (op == "select") {
        if (find_tab(browser, label))
            browser.active = label;
    } else if (op == "close") {
        if (!is_agent_label(label))
            return failure("Нет такой вкладки");
        close_tab(browser, label);
    } else if (op != "list") {
        return unknown_operation(op);
    }
    // Done for "list" as well, which only leaves out the event.
    apply_agent_layout(browser);
    if (op != "list")
        emit_agent_tabs(browser);
    return agent_tabs_json(browser);
}

void agent_browser_panel(
    AgentBrowser& browser, runtime::Caller const& caller, double x, double y, double width, double height, bool visible)
{
    // The panel's place is set before the tabs are attached to the caller's window.
    if (visible) {
        browser.panel = {{to_points(x), to_points(y)}, {to_points(width), to_points(height)}};
        attach_tabs_to_window(browser, caller.label);
    } else if (browser.host && browser.host != caller.label) {
        // A window that does not hold the tabs cannot hide them.
        return;
    }
    // Hiding leaves the last rectangle in browser.panel. While no window holds the tabs, any
    // caller may hide them.
    browser.visible = visible;
    apply_agent_layout(browser);
}

}
