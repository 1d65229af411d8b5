#pragma once

#include "base/json.h"
#include "base/result.h"
#include "base/task.h"
#include "browser/browser.h"

#include <chrono>
#include <optional>
#include <string>

namespace qorn::browser {

// How long a page may take over a script or a snapshot.
constexpr std::chrono::seconds page_patience{10};

struct PageOperation {
    std::string op;
    Json args = Json::object();
    // When given, the script does nothing in a document of any other host.
    std::optional<std::string> host;
};

// Runs one operation of the page script. The error texts are written for the model. The view must stand when this is
// awaited, and may be gone when it answers.
Task<Result<Json>> agent_eval_with_reply(AgentBrowser&, platform::WebView&, PageOperation);

}
