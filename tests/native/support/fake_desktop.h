/*
 * Replaces the desktop's services with objects that record what they are asked and answer what the
 * test has set. Some answer at once from `outcome`, while the keychain's consent and the screen
 * selection come from Answers and can keep the caller waiting. The recorded lists and maps are
 * public, so a test can also fill them or call a stored handler itself.
 */
#pragma once

#include "platform/desktop.h"
#include "platform/shortcuts.h"
#include "support/answers.h"

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qorn::test {

class FakeShortcuts final : public platform::GlobalShortcuts {
public:
    using Handler = std::function<void(platform::KeyState)>;

    std::optional<Subscription> grab(platform::Accelerator const& keys, Handler handler) override
    {
        // Keys held elsewhere are checked first, so a refused grab stores nothing. emplace() does
        // not replace an earlier grab of the same keys, so the second asker is refused and the
        // first handler stays.
        if (held_by_others.contains(keys) || !grabs.emplace(keys, std::move(handler)).second)
            return std::nullopt;
        // The callback frees the keys for a new grab. It holds `this`, so it must not run after
        // the fake is gone.
        return Subscription([this, keys] { grabs.erase(keys); });
    }

    std::set<platform::Accelerator> held_by_others;
    std::map<platform::Accelerator, Handler> grabs;
};

// In the fakes below, `outcome` is what their operations answer.

class FakeTray final : public platform::Tray {
public:
    Result<void> show(platform::TrayOptions options) override
    {
        // map() runs the function only on success. With a failure set, the error is returned and
        // `shown` keeps its old content; the other uses of `outcome.map` below work alike.
        return outcome.map([&] { shown = std::move(options); });
    }
    void set_item_label(std::string_view id, std::string const& label) override
    {
        if (auto* item = find_item(id))
            item->label = label;
    }

    // Looks at the top level only and skips entries that are not actions. The pointer is good
    // until the next show() replaces the items.
    platform::MenuAction* find_item(std::string_view id)
    {
        for (auto& item : shown.items) {
            if (auto* action = std::get_if<platform::MenuAction>(&item); action && action->id == id)
                return action;
        }
        return nullptr;
    }

    Result<void> outcome;
    platform::TrayOptions shown;
};

class FakeNotifications final : public platform::Notifications {
public:
    Result<void> show(platform::Notification notification) override
    {
        return outcome.map([&] { shown.push_back(std::move(notification)); });
    }

    Result<void> outcome;
    std::vector<platform::Notification> shown;
};

class FakeKeychain final : public platform::Keychain {
public:
    Task<std::optional<std::string>> read(platform::KeychainEntry entry) override
    {
        // Counts refused reads too, so a test can tell how often the keychain was asked.
        ++reads;
        // Consent does not unlock the keychain: `locked` stays set, and the next read takes
        // another answer. A refusal looks to the caller like an entry that does not exist.
        if (locked && !co_await unlocking.next())
            co_return std::nullopt;
        // Looked up after the wait, so a change made to the secrets meanwhile is seen.
        auto const found = secrets.find({entry.service, entry.account});
        co_return found == secrets.end() ? std::nullopt : std::optional(found->second);
    }
    Task<> remove(platform::KeychainEntry entry) override
    {
        // Does not wait for consent, even when the keychain is locked, and a missing entry is no
        // error.
        secrets.erase({entry.service, entry.account});
        co_return;
    }

    std::map<std::pair<std::string, std::string>, std::string> secrets; // by service and account
    int reads = 0;
    // A read of a locked keychain waits for the user's consent.
    bool locked = false;
    Answers<bool> unlocking;
};

class FakeOpener final : public platform::Opener {
public:
    Result<void> open_url(platform::Url const& url) override
    {
        return outcome.map([&] { urls.push_back(url.text); });
    }
    Task<Result<void>> open_path(Path path) override
    {
        // The path is recorded only when the opening succeeds.
        if (outcome)
            paths.push_back(std::move(path));
        co_return outcome;
    }

    Result<void> outcome;
    std::vector<std::string> urls;
    std::vector<Path> paths;
};

class FakeScreenCapture final : public platform::ScreenCapture {
public:
    Task<Result<bool>> select_into(Path file, platform::CaptureMode mode) override
    {
        // Noted before the wait, so a test can check the mode while the selection is still open.
        modes.push_back(mode);
        auto const selected = co_await selections.next();
        // The file appears only after a selection was made. A failure counts as none here, but its
        // error still reaches the caller below.
        if (selected.value_or(false))
            std::ofstream(file) << "picture";
        co_return selected;
    }

    std::vector<platform::CaptureMode> modes;
    Answers<Result<bool>> selections;
};

class FakeLauncher final : public platform::Launcher {
public:
    void set_badge(uint32_t count) override { badge = count; }
    Result<void> register_scheme(std::string const& scheme) override
    {
        return outcome.map([&] { schemes.push_back(scheme); });
    }
    bool starts_at_login() const override { return login_arguments.has_value(); }
    Result<void> start_at_login(std::vector<std::string> const& arguments) override
    {
        return outcome.map([&] { login_arguments = arguments; });
    }
    Result<void> stop_starting_at_login() override
    {
        return outcome.map([&] { login_arguments.reset(); });
    }

    Result<void> outcome;
    uint32_t badge = 0;
    std::vector<std::string> schemes;
    // Its presence is the setting itself: an empty list still means that the application starts at
    // login.
    std::optional<std::vector<std::string>> login_arguments;
};

}
