#pragma once

#include "base/json.h"
#include "base/result.h"
#include "browser/browser.h"
#include "runtime/page.h"

#include <optional>
#include <string>
#include <string_view>

namespace qorn::browser {

// The agent's way to open an address, and the user's.
Result<Json> agent_browser_open(AgentBrowser&, runtime::Caller const&, std::string_view address, bool new_tab);
Result<Json> agent_browser_go(AgentBrowser&, runtime::Caller const&, std::string_view address, bool new_tab);

Result<void> agent_browser_nav(AgentBrowser&, std::string const& op);
Result<Json> agent_browser_tab(AgentBrowser&, std::string const& op, std::optional<std::string> const& id);

// A page says where its panel is.
void agent_browser_panel(
    AgentBrowser&, runtime::Caller const&, double x, double y, double width, double height, bool visible);

}
