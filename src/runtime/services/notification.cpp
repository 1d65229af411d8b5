/*
 * Answers both permission commands with a fixed yes and passes a page's title and body to the
 * platform's notifications, whose result goes back as it is.
 */
#include "runtime/services/services.h"

namespace qorn::runtime {

namespace {

// The desktop asks no permission for notifications.
bool is_permitted(Services&)
{
    return true;
}

Result<void> notify(Services& services, std::string title, std::string body)
{
    return services.platform.notifications.show({.title = std::move(title), .body = std::move(body)});
}

}

void add_notification_commands(Commands& commands, Services& services)
{
    // Both names share one function, as there is no prompt to show.
    commands.add("plugin:notification|is_permission_granted", is_permitted, services);
    commands.add("plugin:notification|request_permission", is_permitted, services);
    commands.add("plugin:notification|notify", notify, services, {"title", "body"});
}

}
