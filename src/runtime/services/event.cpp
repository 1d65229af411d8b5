/*
 * Lets pages start or stop listening to an event, and emit one, by handing each call to the
 * bridge. One template serves both listen and unlisten, with its flag fixed where the command is
 * added.
 */
#include "runtime/services/services.h"

namespace qorn::runtime {

namespace {

template<bool listens>
void set_listening(Services& services, Caller const& caller, std::string const& event)
{
    services.bridge.set_listening(caller, event, listens);
}

void emit(Services& services, std::string_view event, std::optional<Json> const& payload)
{
    services.bridge.emit(event, payload);
}

}

void add_event_commands(Commands& commands, Services& services)
{
    commands.add("plugin:event|listen", set_listening<true>, services, {"event"});
    commands.add("plugin:event|unlisten", set_listening<false>, services, {"event"});
    commands.add("plugin:event|emit", emit, services, {"event", "payload"});
}

}
