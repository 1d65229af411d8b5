#pragma once

#include "base/json.h"
#include "platform/platform.h"
#include "runtime/bridge.h"
#include "runtime/commands.h"
#include "runtime/file_scope.h"
#include "runtime/grants.h"
#include "runtime/settings.h"
#include "runtime/windows.h"

#include <memory>
#include <string_view>

namespace qorn::runtime {

struct Services;

// What pages stand on: their assets, windows and bridge, and the services that they call.
class Runtime {
public:
    Runtime(platform::Platform&, Settings);
    ~Runtime();

    Settings const& settings() const { return m_settings; }
    Commands& commands() { return m_commands; }
    Windows& windows() { return m_windows; }
    FileScope& file_scope() { return m_file_scope; }

    // To every page of the application that listens.
    void emit(std::string_view event, Json const& payload = nullptr) { m_bridge.emit(event, payload); }
    // To the page of one window, now or as soon as it listens: a window that is still loading misses nothing.
    void emit_held_to(std::string_view label, std::string_view event, Json const& payload);

private:
    Settings m_settings;
    Grants m_grants;
    FileScope m_file_scope;
    Commands m_commands;
    Bridge m_bridge;
    Windows m_windows;
    std::unique_ptr<Services> m_services;
};

}
