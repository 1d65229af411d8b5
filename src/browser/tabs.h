#pragma once

#include "base/result.h"
#include "browser/browser.h"

#include <string>
#include <string_view>

namespace qorn::browser {

// Loads the address in the active tab, or in a new one. `caller` is the window that gets the tabs.
Result<void> open_agent_tab(AgentBrowser&, std::string const& caller, platform::Url const&, bool new_tab);

// Loads in that tab, which from now on shows no earlier failure.
void load_in(Tab&, std::string const& url);

// These two leave it to the caller to send the tab list.
void close_tab(AgentBrowser&, std::string_view label);
void close_all_tabs(AgentBrowser&);

void attach_tabs_to_window(AgentBrowser&, std::string const& label);
// Shows the active tab over the panel and hides the others.
void apply_agent_layout(AgentBrowser&);
// Tabs end with the window that holds them.
void on_window_destroyed(AgentBrowser&, std::string const& label);

}
