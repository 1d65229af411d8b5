/*
 * Works out window geometry from plain numbers, without touching a window.
 */
#include "main/shell/placement.h"

#include <algorithm>

namespace qorn {

using platform::Rect;
using platform::Size;

Size main_window_size(std::optional<platform::Monitor> const& primary)
{
    constexpr Size largest{1280, 840};
    if (!primary)
        return largest;
    auto const area = primary->work_area.size;
    // A work area of 1000 by 700 gives 900 by 630, and one of 1920 by 1080 is capped at 1280 by
    // 840.
    return {
        std::clamp(area.width * 9 / 10, main_window_minimum_size.width, largest.width),
        std::clamp(area.height * 9 / 10, main_window_minimum_size.height, largest.height),
    };
}

Placement fit_into(Rect work_area, Rect outer, Size inner)
{
    constexpr int smallest_side = 200;
    Size const target{
        std::min(outer.size.width, work_area.size.width),
        std::min(outer.size.height, work_area.size.height),
    };
    // The content loses exactly what the frame loses. A frame of 1300 by 900 in an area of 1280 by
    // 800 loses 20 and 100, so content of 1280 by 860 becomes 1260 by 760.
    if (target != outer.size) {
        inner.width = std::max(smallest_side, inner.width - (outer.size.width - target.width));
        inner.height = std::max(smallest_side, inner.height - (outer.size.height - target.height));
    }

    // The target is no larger than the area, so the upper bounds cannot fall below the lower ones,
    // as std::clamp requires.
    auto const [left, top] = work_area.origin;
    platform::Point const position{
        std::clamp(outer.origin.x, left, left + work_area.size.width - target.width),
        std::clamp(outer.origin.y, top, top + work_area.size.height - target.height),
    };
    return {position, inner};
}

}
