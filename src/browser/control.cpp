/*
 * Applies the view-only list, passes control between user and agent, and shows or closes the tabs.
 * Showing acts on the separate window if there is one, and otherwise emits "open".
 */
#include "browser/control.h"

#include "browser/agent_window.h"
#include "browser/sensitive_sites.h"
#include "browser/tab_list.h"
#include "browser/tabs.h"

namespace qorn::browser {

void agent_browser_config(AgentBrowser& browser, std::vector<std::string> const& domains)
{
    browser.user_domains = clean_domains(browser.platform.urls, domains);
}

void agent_browser_human(AgentBrowser& browser, bool on)
{
    browser.human = on;
    // Taking over raises the window or focuses the active view. Giving back moves no focus.
    if (auto* const window = agent_window(browser)) {
        window->set_title(agent_window_title(on));
        if (on)
            bring_forward(*window);
    } else if (auto const tab = active_tab(browser); tab && on) {
        (*tab)->view->focus();
    }
}

bool agent_browser_show(AgentBrowser& browser)
{
    if (auto* const window = agent_window(browser))
        bring_forward(*window);
    else
        emit_agent_browser(browser, "open");
    return active_tab(browser).has_value();
}

void agent_browser_close(AgentBrowser& browser)
{
    close_all_tabs(browser);
    emit_agent_tabs(browser);
}

}
