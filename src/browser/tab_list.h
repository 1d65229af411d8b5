#pragma once

#include "base/json.h"
#include "base/result.h"
#include "browser/browser.h"

#include <optional>
#include <string>
#include <string_view>

namespace qorn::browser {

constexpr std::string_view tab_label_prefix = "agent-tab-";
constexpr std::string_view agent_window_label = "agent-browser";

bool is_agent_label(std::string_view label);

Tab* find_tab(AgentBrowser const&, std::string_view label);
// Where the tab is, or was sent to when nothing came.
std::string address_of(Tab const&);
// Never keep it across a wait: the tab may be closed meanwhile.
Result<Tab*> active_tab(AgentBrowser const&);
// Null unless the browser lives in the separate window.
platform::Window* agent_window(AgentBrowser const&);

// What the agent is told while the user has taken over.
std::optional<std::string> human_control_error(AgentBrowser const&);
bool is_read_only(AgentBrowser const&, std::string_view address);

inline auto unknown_operation(std::string const& op)
{
    return failure("Нет действия " + op);
}

Json agent_tabs_json(AgentBrowser const&);
// The event "agent-browser", to the application's own pages.
void emit_agent_browser(AgentBrowser&, std::string_view kind, Json payload = Json::object());
void emit_agent_tabs(AgentBrowser&);

}
