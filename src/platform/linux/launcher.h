#pragma once

#include "platform/desktop.h"

#include <string>
#include <string_view>

namespace qorn::platform {

struct LauncherEntry {
    std::string identifier;
    std::string name;
    std::string_view icon_png;
    Path executable;
    // The user's XDG folders, such as ~/.local/share and ~/.config.
    Path data_home;
    Path config_home;
};

class XdgLauncher final : public Launcher {
public:
    explicit XdgLauncher(LauncherEntry);

    void set_badge(uint32_t count) override;
    Result<void> register_scheme(std::string const& scheme) override;

    bool starts_at_login() const override;
    Result<void> start_at_login(std::vector<std::string> const& arguments) override;
    Result<void> stop_starting_at_login() override;

private:
    std::string desktop_id() const;
    Path autostart_file() const;

    LauncherEntry m_entry;
};

}
