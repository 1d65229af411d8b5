#include "main/shell/floating_windows.h"

#include "main/shell/labels.h"
#include "main/shell/windows.h"

#include <algorithm>
#include <cmath>

namespace qorn {

namespace {

constexpr int max_quick_window_height = 640;
// All pages share one web process, and the main page is the one that the user is waiting for.
constexpr std::chrono::seconds main_page_head_start{1};

Result<void> open_floating_window(App& app, std::string_view label, std::string page, platform::WindowOptions options)
{
    options.floating = true;
    runtime::WindowPlan const plan{
        .label = std::string(label),
        .page = runtime::OwnPage{std::move(page)},
        .options = std::move(options),
        .remembers_geometry = false,
        .load_delay = main_page_head_start,
    };
    return open_window(app, plan).map([](runtime::PageWindow* window) {
        // It has no close button, but the window manager's own keys can still ask, and nothing would make it again.
        window->on_close_request = [window] { window->frame->hide(); };
    });
}

}

Result<void> open_floating_windows(App& app)
{
    platform::WindowOptions const quick{.title = "Тевло - быстрый вопрос", .size = quick_window_size};
    // The pill leaves the focus to the application that the user is dictating into.
    platform::WindowOptions const pill{.title = "Тевло - диктовка", .size = dictation_pill_size, .takes_focus = false};

    if (auto opened = open_floating_window(app, quick_label, "quick.html", quick); !opened)
        return opened;
    return open_floating_window(app, dictate_label, "quick.html?mode=dictate", pill);
}

void quick_resize(App& app, double height)
{
    // Rounded up, since a window has whole points and must not clip its page.
    auto const points = std::ceil(std::clamp<double>(height, quick_window_size.height, max_quick_window_height));
    if (auto* window = find_window(app, quick_label))
        window->resize_content({quick_window_size.width, static_cast<int>(points)});
}

void dictate_hide(App& app)
{
    hide_window(app, dictate_label);
}

}
