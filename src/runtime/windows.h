#pragma once

#include "base/json.h"
#include "base/result.h"
#include "base/subscription.h"
#include "platform/web.h"
#include "platform/window.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qorn::runtime {

// One of the embedded pages, with the bridge: "index.html?chat=abc".
struct OwnPage {
    std::string path;
};

// A page of the web, in a context that has nothing of the bridge.
struct OutsidePage {
    platform::Url url;
};

struct WindowPlan {
    std::string label;
    std::variant<OwnPage, OutsidePage> page;
    platform::WindowOptions options;
    // Size, position, maximised and full screen are kept from run to run under the label.
    bool remembers_geometry = true;
};

// A labelled window with its web view.
struct PageWindow {
    std::string label;
    std::unique_ptr<platform::WebView> view;
    std::unique_ptr<platform::Window> frame;
    // In place of destroying the window when the user or its page closes it.
    std::function<void()> on_close_request;
    // Listeners and timers that end with the window.
    std::vector<Subscription> subscriptions;
};

class Windows {
public:
    // The window is hidden. Its page starts loading in a later turn of the loop, so hooks can be set first.
    // Fails when the label is taken.
    Result<PageWindow*> open(WindowPlan);
    PageWindow* find(std::string_view label);
    std::vector<std::string> labels() const;
    // Without a close request.
    void destroy(std::string_view label);
};

// The address of an embedded page.
std::string app_local_url(std::string_view page_path);
constexpr std::string_view app_scheme = "app";

}
