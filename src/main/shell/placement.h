#pragma once

#include "platform/geometry.h"

#include <optional>

namespace qorn {

constexpr platform::Size main_window_minimum_size{720, 480};

// Nine tenths of the work area, so that the desktop stays in sight, up to the size that the pages are laid out for.
platform::Size main_window_size(std::optional<platform::Monitor> const& primary);

struct Placement {
    platform::Point position; // of the frame
    platform::Size size;      // of the content
    bool operator==(Placement const&) const = default;
};

// The frame keeps its thickness, so only the content shrinks.
Placement fit_into(platform::Rect work_area, platform::Rect outer, platform::Size inner);

}
