#pragma once

#include "platform/window.h"

#include <optional>

// Positions are in points, like the monitor's bounds, so they hold at any scale. Panels and docks do not count.
namespace qorn {

// The primary monitor when the cursor is on none.
std::optional<platform::Monitor> monitor_under_cursor(platform::Display const&);

// Centred, a fifth of the way down.
platform::Point quick_window_position(platform::Rect monitor);
// Centred, near the bottom.
platform::Point dictation_pill_position(platform::Rect monitor);

}
