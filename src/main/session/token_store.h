#pragma once

#include "base/result.h"
#include "base/task.h"
#include "main/app.h"

#include <optional>
#include <string>
#include <string_view>

namespace qorn {

// The service's session token lives in a private file, never in a page's storage and never in a log.

Task<std::optional<std::string>> token_get(App&);
Result<void> token_set(App&, std::string_view token);

// Also unlinks the project folders, which belong to whoever was signed in.
void token_clear(App&);

}
