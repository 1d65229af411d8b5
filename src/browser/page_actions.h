#pragma once

#include "base/json.h"
#include "base/result.h"
#include "base/task.h"
#include "browser/browser.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qorn::browser {

// One operation of the page script in the active tab: nothing while the user is in control, and no clicking or typing
// on a view-only site.
Task<Result<Json>> agent_browser_call(AgentBrowser&, std::string op, Json args);

// Until the page has loaded, or shows the text, or the time is up. Answers the page's last state in each case.
Task<Result<Json>> agent_browser_wait(AgentBrowser&, std::optional<uint64_t> ms, std::optional<std::string> text);

Task<Result<Json>> agent_browser_screenshot(AgentBrowser&, std::optional<uint32_t> max_px);

}
