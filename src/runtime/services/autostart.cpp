/*
 * Lets pages see and change whether the application starts at login, by passing each command on to
 * the platform's launcher.
 */
#include "runtime/services/services.h"

namespace qorn::runtime {

namespace {

bool is_enabled(platform::Launcher& launcher)
{
    return launcher.starts_at_login();
}

Result<void> enable(platform::Launcher& launcher)
{
    return launcher.start_at_login({"--hidden"});
}

Result<void> disable(platform::Launcher& launcher)
{
    return launcher.stop_starting_at_login();
}

}

void add_autostart_commands(Commands& commands, Services& services)
{
    // The commands are bound to the launcher alone, as they need nothing else of the services.
    auto& launcher = services.platform.launcher;
    commands.add("plugin:autostart|is_enabled", is_enabled, launcher);
    commands.add("plugin:autostart|enable", enable, launcher);
    commands.add("plugin:autostart|disable", disable, launcher);
}

}
