#include "main/quick/placement.h"

#include "main/shell/floating_windows.h"

#include <cmath>

namespace qorn {

namespace {

constexpr double quick_window_drop = 0.2;
constexpr int dictation_pill_rise = 110;

bool contains(platform::Rect area, platform::Point point)
{
    auto const x = point.x - area.origin.x;
    auto const y = point.y - area.origin.y;
    return x >= 0 && x < area.size.width && y >= 0 && y < area.size.height;
}

int rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

int centred_left(platform::Rect monitor, platform::Size window)
{
    return monitor.origin.x + rounded((monitor.size.width - window.width) * 0.5);
}

}

std::optional<platform::Monitor> monitor_under_cursor(platform::Display const& display)
{
    if (auto const cursor = display.cursor_position()) {
        for (auto const& monitor : display.monitors()) {
            if (contains(monitor.bounds, *cursor))
                return monitor;
        }
    }
    return display.primary_monitor();
}

platform::Point quick_window_position(platform::Rect monitor)
{
    return {
        centred_left(monitor, quick_window_size), monitor.origin.y + rounded(monitor.size.height * quick_window_drop)};
}

platform::Point dictation_pill_position(platform::Rect monitor)
{
    return {centred_left(monitor, dictation_pill_size), monitor.origin.y + monitor.size.height - dictation_pill_rise};
}

}
