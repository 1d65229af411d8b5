#pragma once

#include "browser/browser.h"

#include <memory>
#include <string>

namespace qorn::browser {

// The separate window, hidden and still empty.
std::unique_ptr<platform::Window> build_agent_window(AgentBrowser&);

// Says who is in control.
std::string agent_window_title(bool human);

}
