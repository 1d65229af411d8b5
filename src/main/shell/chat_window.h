#pragma once

#include "base/result.h"
#include "main/app.h"

#include <optional>
#include <string>
#include <string_view>

namespace qorn {

// One window a chat: asking again brings it forward.
Result<void> open_chat_window(App&, std::string_view chat_id, std::optional<std::string> title);

void destroy_chat_windows(App&);

}
