#pragma once

#include "platform/application.h"
#include "platform/desktop.h"
#include "platform/event_loop.h"
#include "platform/http.h"
#include "platform/paste.h"
#include "platform/shortcuts.h"
#include "platform/url.h"
#include "platform/web.h"
#include "platform/window.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qorn::platform {

// All that the application needs of a system. It outlives everything that is built on it.
struct Platform {
    Application& application;
    EventLoop& loop;
    UrlParser& urls;
    Display& display;
    WebEngine& web;
    HttpClient& http;
    GlobalShortcuts& shortcuts;
    Clipboard& clipboard;
    Keyboard& keyboard;
    Tray& tray;
    Notifications& notifications;
    Keychain& keychain;
    Opener& opener;
    Launcher& launcher;
    ScreenCapture& screen_capture;
};

struct LaunchOptions {
    std::vector<std::string> arguments;
    std::string name;
    std::string version;
    std::string identifier;
    std::string package_name;
    std::string_view icon_png;

    // These are honoured by development builds only.
    Path trusted_certificate;
    std::vector<std::string> trusted_hosts;
    bool automation = false;
    // Windows refuse to lay views over their page, as some systems do, so that what follows can be seen.
    bool refuses_child_views = false;
};

// Builds the application. What it answers is kept until the event loop ends.
using Start = std::function<Result<std::shared_ptr<void>>(Platform&)>;

// Runs the process. If one is running already, hands it the arguments and succeeds without calling `start`.
// Each system's folder defines it.
Result<void> run(LaunchOptions const&, Start const& start);

// Where there is a display, shows why the start failed to a user who may have no terminal, until they close it.
void show_start_failure(std::string const& title, std::string const& reason);

}
