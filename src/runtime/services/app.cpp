/*
 * Lets pages ask for the application's version or restart it, through two commands that take no
 * arguments from the page.
 */
#include "runtime/services/services.h"

namespace qorn::runtime {

namespace {

std::string version(Services& services)
{
    return services.settings.version;
}

void restart(Services& services)
{
    services.platform.application.restart();
}

}

void add_app_commands(Commands& commands, Services& services)
{
    commands.add("plugin:app|version", version, services);
    commands.add("plugin:process|restart", restart, services);
}

}
