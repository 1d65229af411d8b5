#pragma once

#include "base/result.h"
#include "base/signal.h"
#include "base/subscription.h"
#include "platform/platform.h"
#include "runtime/assets.h"
#include "runtime/bridge.h"
#include "runtime/geometry_memory.h"

#include <chrono>
#include <functional>
#include <map>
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
    std::chrono::milliseconds load_delay{0};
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
    // The load that `open` put off, until it runs or `load_now` brings it forward.
    std::function<void()> pending_load;
    Subscription pending_load_timer;
};

class Windows {
public:
    Windows(platform::Platform&, Bridge&);
    ~Windows();

    // The window is hidden. Its page starts loading in a later turn of the loop, so hooks can be set first.
    // Fails when the label is taken.
    Result<PageWindow*> open(WindowPlan);
    // Starts the put-off load at once, for a page that the user waits for, so that it goes on while the rest of the
    // application is set up. Does nothing once the load has started.
    static void load_now(PageWindow&);
    PageWindow* find(std::string_view label);
    std::vector<std::string> labels() const;
    // As the user would: `on_close_request` decides, if the window has one.
    void close(std::string_view label);
    // Without a close request.
    void destroy(std::string_view label);

    Signal<PageWindow&> own_page_opened;
    Signal<std::string const&> destroying; // with the label of a window that `find` no longer knows

private:
    void add_own_view(PageWindow&, platform::WindowOptions const&);
    void add_outside_view(PageWindow&);

    platform::Platform& m_platform;
    Bridge& m_bridge;
    GeometryMemory m_geometry;
    std::unique_ptr<platform::WebContext> m_own_context;
    std::unique_ptr<platform::WebContext> m_outside_context; // made on first use
    std::map<std::string, PageWindow, std::less<>> m_windows;
};

}
