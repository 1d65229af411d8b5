/*
 * Remembers the place, size and state of each window under its label and brings them back when the
 * window is created. restore reads the saved entry, and track keeps it up to date through record,
 * after changes, on a close request and when tracking ends.
 */
#include "runtime/geometry_memory.h"

#include "runtime/arguments.h"

#include <algorithm>

namespace qorn::runtime {

namespace {

using namespace std::chrono_literals;

// A window that is being maximised reports its new size before its new state. Read at once, that size would pass for
// the one to return to.
constexpr auto settle_time = 200ms;
constexpr auto save_delay = 300ms;
// A few numbers for each window that was ever open.
constexpr uint64_t size_limit = 1 << 20;

std::optional<int> coordinate(Json const& saved, std::string_view key)
{
    constexpr double limit = 32767;
    auto const& value = member(saved, key);
    // The range is tested as a double before the conversion to int, which 3000000000 would not
    // fit.
    if (!value.is_number_integer() || std::abs(value.get<double>()) > limit)
        return std::nullopt;
    return value.get<int>();
}

}

GeometryMemory::GeometryMemory(platform::EventLoop& loop, Path file)
    : m_loop(loop)
    , m_file(loop, std::move(file), save_delay, size_limit)
{
}

std::unique_ptr<platform::Window> GeometryMemory::restore(
    platform::Display& display, std::string const& label, platform::WindowOptions options)
{
    auto const& saved = member(m_file.content(), label);
    auto const width = coordinate(saved, "width").value_or(0);
    auto const height = coordinate(saved, "height").value_or(0);
    // A missing or refused number counts as 0 and leaves the given size alone. A saved width of
    // 300 with a minimum of 400 gives 400.
    if (width > 0 && height > 0)
        options.size = {std::max(width, options.minimum_size.width), std::max(height, options.minimum_size.height)};
    if (auto const x = coordinate(saved, "x"), y = coordinate(saved, "y"); x && y)
        options.position = platform::Point{*x, *y};

    auto window = display.create_window(std::move(options));
    // Only a JSON true counts; null, as for a window never saved, does not.
    if (member(saved, "maximized") == true)
        window->set_maximized(true);
    if (member(saved, "fullscreen") == true)
        window->set_fullscreen(true);
    return window;
}

Subscription GeometryMemory::track(std::string const& label, platform::Window& window)
{
    // Members are destroyed from the last to the first, so the change callback ends before the
    // timer it writes to.
    struct Tracking {
        Subscription settling;
        Subscription changes;
        Subscription closing;
    };
    auto const record_now = [this, label, &window] { record(label, window); };
    auto const tracking = std::make_shared<Tracking>();
    // Each change replaces the timer: changes at 0, 100 and 150 ms lead to one record at 350 ms.
    // The callback refers to the timer directly, as a shared pointer to tracking would keep it
    // alive for ever.
    tracking->changes = window.geometry_changed.connect(
        [this, record_now, &settling = tracking->settling] { settling = m_loop.after(settle_time, record_now); });
    // A window that hides on closing cannot be measured afterwards.
    tracking->closing = window.close_requested.connect(record_now);
    // The last record catches a change still settling, so the window must outlive this
    // subscription.
    return Subscription([tracking, record_now] { record_now(); });
}

void GeometryMemory::record(std::string const& label, platform::Window const& window)
{
    if (!window.is_visible() || window.is_minimized())
        return;
    auto const& previous = member(m_file.content(), label);
    // Starting from the old entry keeps the normal size and place: a window saved at 800 by 600
    // and then maximised still has those numbers.
    auto saved = previous.is_object() ? previous : Json::object();
    saved["maximized"] = window.is_maximized();
    saved["fullscreen"] = window.is_fullscreen();
    if (!window.is_maximized() && !window.is_fullscreen()) {
        auto const [x, y] = window.frame().origin;
        auto const [width, height] = window.content_size();
        saved.update({{"x", x}, {"y", y}, {"width", width}, {"height", height}});
    }
    if (saved != previous)
        m_file.set(label, std::move(saved));
}

}
