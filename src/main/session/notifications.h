#pragma once

#include "base/result.h"
#include "main/app.h"

#include <optional>
#include <string>

namespace qorn {

// A click brings the main window forward and, if an action is given, has its page carry that out.
Result<void> show_notification(
    App&, std::string title, std::string body, std::optional<std::string> action, std::optional<std::string> argument);

void listen_to_notification_clicks(App&);

}
