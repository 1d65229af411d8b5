#pragma once

#include "base/subscription.h"

#include <webkit2/webkit2.h>

#include <memory>
#include <vector>

namespace qorn::platform {

// Keeps a page's dialogs from holding up the program that works in it. A script dialog stops the page until it is
// answered, so it is left to the engine only when the user is there to answer; otherwise it is declined.
class PageDialogs {
public:
    explicit PageDialogs(WebKitWebView*);
    PageDialogs(PageDialogs const&) = delete;
    PageDialogs& operator=(PageDialogs const&) = delete;

    // Declines the script dialog that is open, if any.
    void dismiss();
    // Dismisses, and declines new dialogs until the subscription ends, which may be after this object.
    Subscription suppress();

private:
    bool is_attended() const;

    WebKitWebView* m_view;
    std::shared_ptr<int> m_suppressions = std::make_shared<int>(0);
    std::vector<Subscription> m_connections;
};

}
