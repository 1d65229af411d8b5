#pragma once

#include "base/result.h"
#include "main/app.h"

#include <optional>
#include <string>
#include <string_view>

namespace qorn {

// It starts hidden and lives as long as the process: closing it only hides it.
Result<void> open_main_window(App&);

void show_main_window(App&);

// Hides the window if the user is working in it, and brings it forward in every other case.
void toggle_main_window(App&);

// Brings the window forward and has its page carry the action out.
void send_app_action(App&, std::string_view action, std::optional<std::string> const& argument = std::nullopt);

}
