/*
 * Builds and ties together what pages need, then passes events to them. The members are made in
 * the order of their declaration, which matters: the grants are filled in from the settings, the
 * bridge takes the grants and the commands, and the windows take the bridge.
 */
#include "runtime/runtime.h"

#include "runtime/services/services.h"

namespace qorn::runtime {

Runtime::Runtime(platform::Platform& platform, Settings settings)
    : m_settings(std::move(settings))
    , m_grants(load_grants(m_settings, platform.application.folders()))
    , m_file_scope(m_grants.fs, m_grants.denied_paths)
    , m_bridge(m_settings, m_grants, m_commands)
    , m_windows(platform, m_bridge)
    , m_services(new Services{platform, m_settings, m_grants, m_file_scope, m_bridge, m_windows})
{
    for (auto const add_commands : {add_app_commands, add_autostart_commands, add_dialog_commands, add_event_commands,
             add_fs_commands, add_http_commands, add_menu_commands, add_notification_commands, add_opener_commands,
             add_path_commands, add_store_commands, add_window_commands})
        add_commands(m_commands, *m_services);
}

Runtime::~Runtime()
{
    // Before the windows go, whose end would resume the commands that wait on them.
    m_bridge.cancel_commands();
}

void Runtime::emit_held_to(std::string_view label, std::string_view event, Json const& payload)
{
    // With an unknown label, or a window that has no view, the event is dropped and not held.
    if (auto* window = m_windows.find(label); window && window->view)
        m_bridge.emit_held_to(*window->view, event, payload);
}

}
