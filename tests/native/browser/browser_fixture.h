/*
 * Starts the app with fake web views behind its tabs and wraps the agent's browser commands, so
 * that a test can open, list and hand over tabs in one call.
 */
#pragma once

#include "browser/tab_list.h"
#include "support/app_fixture.h"

namespace qorn::test {

constexpr auto closed_text = "Браузер закрыт - открой страницу заново через browser_open";
constexpr auto human_text = "Сейчас браузером управляет человек - дождись, пока он вернёт управление";

class BrowserFixture : public AppFixture {
protected:
    // Runs before the members of derived fixtures are initialised, so these may already open tabs.
    BrowserFixture() { launch(); }

    static Json address(std::string_view url, bool new_tab = true) { return {{"url", url}, {"newTab", new_tab}}; }

    // Answers the view of the tab that shows it.
    FakeWebView& open(std::string_view url = "shop.example", bool new_tab = true)
    {
        call("agent_browser_open", address(url, new_tab));
        return fake(*browser::active_tab(app->browser).value()->view);
    }

    Json list() { return call("agent_browser_tab", {{"op", "list"}}); }
    void set_human(bool on) { call("agent_browser_human", {{"on", on}}); }
};

}
