/*
 * Registers the browser's commands with the runtime and starts watching for windows that are
 * destroyed, so that on_window_destroyed hears of each by its label.
 */
#include "browser/install.h"

#include "browser/control.h"
#include "browser/page_actions.h"
#include "browser/tab_commands.h"
#include "browser/tabs.h"

namespace qorn::browser {

void install(AgentBrowser& browser)
{
    auto& commands = browser.runtime.commands();
    // The names in braces stand in the order of the handler's parameters, after the browser and
    // the Caller if it takes one: "url" is address here, and "newTab" is new_tab. A handler whose
    // parameters change order needs its names changed with them.
    commands.add("agent_browser_open", agent_browser_open, browser, {"url", "newTab"});
    commands.add("agent_browser_go", agent_browser_go, browser, {"url", "newTab"});
    commands.add("agent_browser_nav", agent_browser_nav, browser, {"op"});
    commands.add("agent_browser_tab", agent_browser_tab, browser, {"op", "id"});
    commands.add("agent_browser_panel", agent_browser_panel, browser, {"x", "y", "width", "height", "visible"});
    commands.add("agent_browser_config", agent_browser_config, browser, {"domains"});
    commands.add("agent_browser_human", agent_browser_human, browser, {"on"});
    commands.add("agent_browser_show", agent_browser_show, browser);
    commands.add("agent_browser_close", agent_browser_close, browser);
    commands.add("agent_browser_call", agent_browser_call, browser, {"op", "args"});
    commands.add("agent_browser_wait", agent_browser_wait, browser, {"ms", "text"});
    commands.add("agent_browser_screenshot", agent_browser_screenshot, browser, {"maxPx"});

    // The lambda keeps a reference, so the browser must stay where it is for as long as this
    // connection can call it.
    browser.host_watch = browser.runtime.windows().destroying.connect(
        [&browser](std::string const& label) { on_window_destroyed(browser, label); });
}

}
