#pragma once

#include "browser/browser.h"

#include <string>
#include <vector>

namespace qorn::browser {

// Replaces the list of domains that are view-only besides the built-in ones.
void agent_browser_config(AgentBrowser&, std::vector<std::string> const& domains);
// Gives control to the user, or back to the agent.
void agent_browser_human(AgentBrowser&, bool on);
// Answers whether there is a page to see.
bool agent_browser_show(AgentBrowser&);
void agent_browser_close(AgentBrowser&);

}
