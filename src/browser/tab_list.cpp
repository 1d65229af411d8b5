/*
 * Finds the agent's tabs in the shared AgentBrowser and reports them to pages as JSON. A tab is
 * known by its label: one fixed label marks the tab that has a window of its own, and a prefix
 * marks the others. The window check and the active tab both rest on the lookup by label. Each tab
 * report carries the whole list, so a page can replace what it had.
 */
#include "browser/tab_list.h"

#include "browser/addresses.h"
#include "browser/sensitive_sites.h"

#include <algorithm>

namespace qorn::browser {

bool is_agent_label(std::string_view label)
{
    return label == agent_window_label || label.starts_with(tab_label_prefix);
}

Tab* find_tab(AgentBrowser const& browser, std::string_view label)
{
    // The list holds unique_ptrs, and the projection reads the label through them. The tab stays
    // owned by the list.
    auto const tab = std::ranges::find(browser.tabs, label, &Tab::label);
    return tab == browser.tabs.end() ? nullptr : tab->get();
}

std::string address_of(Tab const& tab)
{
    return tab.failure ? tab.failure->url : tab.view->url();
}

Result<Tab*> active_tab(AgentBrowser const& browser)
{
    if (auto* const tab = find_tab(browser, browser.active.value_or("")))
        return tab;
    return failure("Браузер закрыт - открой страницу заново через browser_open");
}

platform::Window* agent_window(AgentBrowser const& browser)
{
    auto const* const tab = find_tab(browser, agent_window_label);
    return tab ? tab->window.get() : nullptr;
}

std::optional<std::string> human_control_error(AgentBrowser const& browser)
{
    if (browser.human)
        return "Сейчас браузером управляет человек - дождись, пока он вернёт управление";
    return std::nullopt;
}

bool is_read_only(AgentBrowser const& browser, std::string_view address)
{
    return is_sensitive_host(browser.user_domains, host_of(browser.platform.urls, address));
}

Json agent_tabs_json(AgentBrowser const& browser)
{
    auto tabs = Json::array();
    for (auto const& tab : browser.tabs) {
        // Read once, so that the address shown and the read-only flag speak of the same page.
        // After a failed load both use the address that failed.
        auto const url = address_of(*tab);
        tabs.push_back(
            {{"id", tab->label}, {"url", url}, {"title", tab->title}, {"readOnly", is_read_only(browser, url)}});
    }
    return {
        {"tabs", std::move(tabs)},
        {"active", browser.active},
        {"windowed", agent_window(browser) != nullptr},
        {"visible", browser.visible},
        {"human", browser.human},
    };
}

void emit_agent_browser(AgentBrowser& browser, std::string_view kind, Json payload)
{
    payload["kind"] = kind;
    browser.runtime.emit("agent-browser", payload);
}

void emit_agent_tabs(AgentBrowser& browser)
{
    emit_agent_browser(browser, "tabs", agent_tabs_json(browser));
}

}
