#pragma once

#include "base/file.h"
#include "base/result.h"
#include "base/signal.h"
#include "base/task.h"
#include "platform/interface.h"
#include "platform/menu.h"
#include "platform/url.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Services of the desktop. Any of them may be missing, which never stops the application.
namespace qorn::platform {

struct TrayOptions {
    std::string id;
    std::string tooltip;
    std::string_view icon_png;
    std::vector<MenuItem> items;
    MenuHandler on_chosen;
};

class Tray : public Interface {
public:
    virtual Result<void> show(TrayOptions) = 0;
    virtual void set_item_label(std::string_view id, std::string const& label) = 0;
};

struct Notification {
    uint32_t id = 0;
    std::string title;
    std::string body; // plain text
};

class Notifications : public Interface {
public:
    virtual Result<void> show(Notification) = 0;

    Signal<uint32_t> clicked;
};

struct KeychainEntry {
    std::string service;
    std::string account;
};

class Keychain : public Interface {
public:
    // None on any failure.
    virtual Task<std::optional<std::string>> read(KeychainEntry) = 0;
    virtual Task<> remove(KeychainEntry) = 0;
};

// Hands things to the user's default applications, without waiting for them.
class Opener : public Interface {
public:
    virtual Result<void> open_url(Url const&) = 0;
    // Also fails when the system has no application for the file.
    virtual Task<Result<void>> open_path(Path) = 0;
};

enum class CaptureMode { Area, Window };

// The system's interactive screenshot tool.
class ScreenCapture : public Interface {
public:
    // Lets the user choose a part of the screen and writes it to `file` as PNG. False when the user cancels; an error
    // when the tool cannot be started.
    virtual Task<Result<bool>> select_into(Path file, CaptureMode) = 0;
};

// How the application stands in the launcher and the login session.
class Launcher : public Interface {
public:
    // 0 removes the badge.
    virtual void set_badge(uint32_t count) = 0;
    // Makes links of the scheme start this executable.
    virtual Result<void> register_scheme(std::string const& scheme) = 0;

    virtual bool starts_at_login() const = 0;
    virtual Result<void> start_at_login(std::vector<std::string> const& arguments) = 0;
    virtual Result<void> stop_starting_at_login() = 0;
};

}
