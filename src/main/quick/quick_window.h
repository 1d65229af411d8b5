#pragma once

#include "base/task.h"
#include "main/app.h"

#include <optional>
#include <string>

namespace qorn {

// From now on the quick window hides when the user turns to another window.
void hide_quick_window_on_blur(App&);

void toggle_quick_window(App&);
void quick_hide(App&);

// Hands the conversation to the main window; without one, opens a new chat there.
void open_in_main(App&, std::optional<std::string> const& chat_id);

// Lets the user pick a window or an area, and shows the quick window with the picture attached.
Task<> ask_about_screen(App&);

}
