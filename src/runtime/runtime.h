#pragma once

#include "base/json.h"
#include "platform/platform.h"
#include "runtime/commands.h"
#include "runtime/file_scope.h"
#include "runtime/settings.h"
#include "runtime/windows.h"

#include <string_view>

namespace qorn::runtime {

// What pages stand on: their assets, windows and bridge, and the services that they call.
class Runtime {
public:
    Runtime(platform::Platform&, Settings);
    ~Runtime();

    Settings const& settings() const;
    Commands& commands();
    Windows& windows();
    FileScope& file_scope();

    // To every page of the application that listens.
    void emit(std::string_view event, Json const& payload = nullptr);
};

}
