#pragma once

#include "base/subscription.h"
#include "base/task.h"
#include "browser/browser.h"
#include "main/quick/state.h"
#include "main/session/notification_clicks.h"
#include "main/shell/keys.h"
#include "main/shell/labels.h"
#include "main/transfer/transfers.h"
#include "main/update/upd_state.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qorn {

// The application's state. It lives on the main thread, and every command and handler is a plain function of it.
// Each concern adds the record of its own state here.
struct App {
    App(platform::Platform& system, runtime::Settings settings)
        : platform(system)
        , runtime(system, std::move(settings))
    {
    }

    platform::Platform& platform;

    Keys keys;
    QuickState quick;
    NotificationClicks notification_clicks;
    Transfers transfers;
    UpdState updates;
    std::optional<std::string> auth_callback; // the last sign-in link, until a page takes it
    std::optional<std::string> unsaved_token; // a sign-in that the session file could not keep

    // After the records, so that running commands and tasks are cancelled while all that they use still stands.
    runtime::Runtime runtime;
    // Its tabs leave the windows before those go.
    browser::AgentBrowser browser{platform, runtime, std::string(main_label)};
    std::vector<Subscription> subscriptions;
    TaskScope tasks;
};

}
