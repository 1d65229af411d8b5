#include "main/start.h"

#include "browser/install.h"
#include "main/commands.h"
#include "main/folders/project_folders.h"
#include "main/quick/quick_window.h"
#include "main/quick/shortcut_actions.h"
#include "main/session/notifications.h"
#include "main/shell/app_menu.h"
#include "main/shell/floating_windows.h"
#include "main/shell/launch.h"
#include "main/shell/main_window.h"
#include "main/shell/shortcuts.h"
#include "main/shell/tray.h"
#include "main/transfer/partial_file.h"

namespace qorn {

namespace {

// The order matters: a link that started the process needs the main window, and the tray names the quick shortcut.
Result<void> setup(App& app)
{
    // Before a page of this run can start a download.
    remove_abandoned_partial_files(app.platform.application.folders().temporary);
    add_commands(app);
    browser::install(app.browser);
    allow_project_folders(app);

    if (auto opened = open_main_window(app); !opened)
        return opened;
    if (!is_hidden_start(app.platform.application.arguments()))
        show_main_window(app);
    if (auto opened = open_floating_windows(app); !opened)
        return opened;
    hide_quick_window_on_blur(app);

    register_shortcuts(app);
    listen_to_shortcuts(app);
    listen_to_launches(app);
    listen_to_notification_clicks(app);
    install_app_menu(app);
    return show_tray(app);
}

}

Result<std::shared_ptr<App>> start(platform::Platform& platform, runtime::Settings settings)
{
    auto app = std::make_shared<App>(platform, std::move(settings));
    return setup(*app).map([&] { return app; });
}

}
