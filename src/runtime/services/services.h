#pragma once

#include "platform/platform.h"
#include "runtime/bridge.h"
#include "runtime/commands.h"
#include "runtime/file_scope.h"
#include "runtime/grants.h"
#include "runtime/json_file.h"
#include "runtime/windows.h"

#include <map>
#include <memory>
#include <string>

// The commands behind web/shared/native, a file for each service.
namespace qorn::runtime {

struct Fetch;

struct Services {
    platform::Platform& platform;
    Settings const& settings;
    Grants const& grants;
    FileScope& file_scope;
    Bridge& bridge;
    Windows& windows;

    std::map<std::string, JsonFile, std::less<>> stores;
    std::map<uint64_t, std::shared_ptr<Fetch>> fetches;
    uint64_t last_fetch_id = 0;
    Subscription window_events;
};

// A command starts while its page, and so its window, is there. After its first wait, both may be gone.
platform::Window& calling_window(Services&, Caller const&);

void add_app_commands(Commands&, Services&);
void add_autostart_commands(Commands&, Services&);
void add_dialog_commands(Commands&, Services&);
void add_event_commands(Commands&, Services&);
void add_fs_commands(Commands&, Services&);
void add_http_commands(Commands&, Services&);
void add_menu_commands(Commands&, Services&);
void add_notification_commands(Commands&, Services&);
void add_opener_commands(Commands&, Services&);
void add_path_commands(Commands&, Services&);
void add_store_commands(Commands&, Services&);
void add_window_commands(Commands&, Services&);

}
