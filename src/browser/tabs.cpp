/*
 * Opens, loads, places and closes the agent's tabs. A tab is normally a view laid over the host
 * window; if that window is gone or refuses the view, the browser turns to a single tab in a
 * window of its own, and the functions that attach and lay out overlays then do nothing. Opening
 * has a fixed order: attach to the caller's window, find or add the tab, lay out, load, send the
 * list. The hooks on a view report its later loads and titles. The tabs belong to the list in
 * AgentBrowser.
 */
#include "browser/tabs.h"

#include "base/log.h"
#include "base/text.h"
#include "browser/addresses.h"
#include "browser/agent_window.h"
#include "browser/failed_load.h"
#include "browser/tab_list.h"

#include <algorithm>

namespace qorn::browser {

namespace {

constexpr size_t max_tabs = 12;
constexpr size_t max_title_length = 200;
constexpr int min_panel_side = 40;
constexpr std::string_view store_name = "qorn-agent-brws1";

platform::Window* host_window(AgentBrowser& browser)
{
    auto const* const window = browser.runtime.windows().find(browser.host.value_or(""));
    return window ? window->frame.get() : nullptr;
}

std::unique_ptr<platform::WebView> create_view(AgentBrowser& browser)
{
    // Made with the first tab and kept in the browser, so later tabs share its data and cache
    // folders.
    if (!browser.context) {
        auto const& folders = browser.platform.application.folders();
        browser.context = browser.platform.web.create_context(
            {.data_folder = folders.data / store_name, .cache_folder = folders.cache / store_name});
    }
    return browser.context->create_view({.automated = true});
}

// The handlers hold the tab by reference. That works because the tab sits on the heap: moving its
// unique_ptr into the list, or erasing a neighbour, does not move the tab. Call this before the
// first load, or the events of that load go unheard.
void install_hooks(AgentBrowser& browser, Tab& tab)
{
    auto& view = *tab.view;
    view.may_navigate = is_allowed_navigation;
    tab.subscriptions.push_back(view.load_started.connect([&browser, &tab](auto const&) {
        tab.failure.reset();
        emit_agent_tabs(browser);
    }));
    // The tab keeps the address that it was sent to, and says why nothing came there.
    tab.subscriptions.push_back(view.load_failed.connect([&tab](platform::LoadFailure const& failed) {
        auto const& failure =
            tab.failure.emplace(TabFailure{.url = failed.url, .reason = failure_reason(failed.cause)});
        tab.view->show_failure_page(failure_page(failure.url, failure.reason), failure.url);
    }));
    tab.subscriptions.push_back(view.load_finished.connect([&browser, &tab] {
        emit_agent_browser(browser, "load", {{"tab", tab.label}, {"url", address_of(tab)}});
        emit_agent_tabs(browser);
    }));
    tab.subscriptions.push_back(view.title_changed.connect([&browser, &tab](std::string const& title) {
        tab.title = first_characters(title, max_title_length);
        emit_agent_tabs(browser);
    }));
    // No tab is added for a new window: the address loads in the tab that asked, and one that is
    // not allowed is dropped.
    tab.subscriptions.push_back(view.new_window_requested.connect([&tab](platform::Url const& url) {
        if (is_allowed_navigation(url))
            load_in(tab, url.text);
    }));
}

void move_to_own_window(AgentBrowser& browser, Tab& tab)
{
    // Left open, the other tabs would stay drawn over the chat. Whoever is in control stays so.
    auto const others = std::exchange(browser.tabs, {});
    // agent_window looks for this fixed label, so the browser counts as windowed once add_tab has
    // listed the tab.
    tab.label = agent_window_label;
    tab.window = build_agent_window(browser);
    tab.window->set_content(*tab.view);
    tab.subscriptions.push_back(tab.window->close_requested.connect([&browser] {
        close_tab(browser, agent_window_label);
        emit_agent_tabs(browser);
    }));
    tab.window->show();
}

Result<Tab*> add_tab(AgentBrowser& browser)
{
    // Counted even when no tab comes of it, so a number is not used twice: after agent-tab-3 has
    // closed, the next is agent-tab-4 or later.
    auto const number = ++browser.tab_counter;
    // A browser in its own window has one tab, so a request for a new one gets that tab.
    if (auto* const only = find_tab(browser, agent_window_label))
        return only;
    if (browser.tabs.size() >= max_tabs)
        return failure(fmt::format("Открыто уже {} вкладок - закройте лишние", max_tabs));

    auto tab = std::make_unique<Tab>();
    tab->label = fmt::format("{}{}", tab_label_prefix, number);
    tab->view = create_view(browser);
    auto* const host = host_window(browser);
    if (auto const added = host ? host->add_overlay(*tab->view) : failure("the window is gone"); !added) {
        log("agent-browser", "дочерний WebView не создался ({}) - отдельное окно", added.error());
        move_to_own_window(browser, *tab);
    }
    install_hooks(browser, *tab);
    browser.active = tab->label;
    return browser.tabs.emplace_back(std::move(tab)).get();
}

}

void load_in(Tab& tab, std::string const& url)
{
    // Until the load is heard of, the failure of the last one would answer for it.
    tab.failure.reset();
    tab.view->load(url);
}

Result<void> open_agent_tab(AgentBrowser& browser, std::string const& caller, platform::Url const& url, bool new_tab)
{
    attach_tabs_to_window(browser, caller);
    // An error here only means that no tab is active, and leads to a new one. An error from
    // add_tab is what the caller gets.
    auto tab = active_tab(browser);
    if (!tab || new_tab)
        tab = add_tab(browser);
    return tab.map([&](Tab* target) {
        // First, so that the page meets its real viewport.
        apply_agent_layout(browser);
        load_in(*target, url.text);
        emit_agent_tabs(browser);
    });
}

void close_tab(AgentBrowser& browser, std::string_view label)
{
    auto& tabs = browser.tabs;
    // Destroyed last: the end of a view resumes the commands that wait for it, and they look at the list.
    std::unique_ptr<Tab> closed;
    if (auto place = std::ranges::find(tabs, label, &Tab::label); place != tabs.end()) {
        closed = std::move(*place);
        // erase answers the tab that followed. Of tabs 1, 2, 3 with 2 active, closing 2 activates
        // 3; had 3 been active and closed, there would be none after it, and the last one left, 2,
        // is taken.
        place = tabs.erase(place);
        if (browser.active == closed->label && !tabs.empty())
            browser.active = (place == tabs.end() ? tabs.back() : *place)->label;
    }
    // With no tabs left there is nothing for the user to control, so that state ends too.
    if (tabs.empty()) {
        browser.active.reset();
        browser.human = false;
    }
    if (closed && closed->window)
        emit_agent_browser(browser, "closed");
}

void close_all_tabs(AgentBrowser& browser)
{
    browser.human = false;
    // The label is passed as a view into the tab itself. It stays valid because close_tab keeps
    // the closed tab until it returns.
    while (!browser.tabs.empty())
        close_tab(browser, browser.tabs.back()->label);
}

void attach_tabs_to_window(AgentBrowser& browser, std::string const& label)
{
    if (agent_window(browser) || browser.host == label)
        return;
    // Set first, because host_window looks the window up by this label. Tabs that are already open
    // then move to the new host.
    browser.host = label;
    if (auto* const host = host_window(browser)) {
        for (auto const& tab : browser.tabs)
            std::ignore = host->add_overlay(*tab->view);
    }
}

void apply_agent_layout(AgentBrowser& browser)
{
    auto* const host = host_window(browser);
    if (!host || agent_window(browser))
        return;
    auto const panel = browser.panel.value_or(platform::Rect{});
    // A panel of 300 by 39 is not usable, as its shorter side is under 40: the tabs then get the
    // default size and stay hidden.
    auto const usable = std::min(panel.size.width, panel.size.height) >= min_panel_side;
    // The agent goes on working in a hidden tab, so that needs a viewport too.
    auto const area = usable ? panel : platform::Rect{.size = default_page_size};
    for (auto const& tab : browser.tabs)
        host->place_overlay(*tab->view, area, usable && browser.visible && tab->label == browser.active);
}

void on_window_destroyed(AgentBrowser& browser, std::string const& label)
{
    if (browser.host != label)
        return;
    browser.host.reset();
    browser.visible = false;
    // A tab in the agent's own window does not depend on the host, so it stays open.
    if (!agent_window(browser) && !browser.tabs.empty()) {
        close_all_tabs(browser);
        emit_agent_tabs(browser);
    }
}

}
