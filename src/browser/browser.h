#pragma once

#include "base/subscription.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qorn::browser {

// Of the separate window, and the viewport of a tab that no panel has sized.
constexpr platform::Size default_page_size{1200, 860};

// A load that did not come. The tab shows why in place of the page, until another load starts.
struct TabFailure {
    std::string url; // where the tab was sent; the engine forgets it
    std::string reason;
};

struct Tab {
    std::string label;
    std::string title;
    std::optional<TabFailure> failure;
    std::unique_ptr<platform::WebView> view;
    // Only where the system refused to lay a view over a window. Such a tab is the only one.
    std::unique_ptr<platform::Window> window;
    std::vector<Subscription> subscriptions;
};

// The web views in which the agent works, laid over the panel that a chat page keeps free for them. They live in a
// context of their own, which has nothing of the bridge.
struct AgentBrowser {
    platform::Platform& platform;
    runtime::Runtime& runtime;
    std::string main_window; // the label of the one beside which the separate window opens

    std::unique_ptr<platform::WebContext> context; // made on first use
    std::vector<std::unique_ptr<Tab>> tabs;        // in opening order
    std::optional<std::string> active;
    uint32_t tab_counter = 0;

    std::optional<std::string> host; // the window that holds the tabs
    std::optional<platform::Rect> panel;
    bool visible = false;
    Subscription host_watch;

    bool human = false; // the user has taken over
    std::vector<std::string> user_domains;
    std::string marker; // the attribute that holds element numbers, named on first use
};

}
