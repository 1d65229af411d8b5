#pragma once

#include "base/result.h"
#include "main/app.h"

#include <string_view>

namespace qorn {

// Opens a hidden window. One that shows an embedded page is held to the navigation rules.
Result<runtime::PageWindow*> open_window(App&, runtime::WindowPlan const&);

// Opens a window, brings it forward and keeps it inside its monitor.
Result<void> open_fitted_window(App&, runtime::WindowPlan const&);

// Fits the window into its monitor now, and once more when the window manager has placed and framed it.
void schedule_fit_window(App&, runtime::PageWindow&);

platform::Window* find_window(App&, std::string_view label);
void hide_window(App&, std::string_view label);

}
