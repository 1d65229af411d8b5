#include "main/paths.h"

namespace qorn {

Path session_file_path(App const& app)
{
    return app.platform.application.folders().data / "session";
}

Path folders_file_path(App const& app)
{
    return app.platform.application.folders().data / "folders.json";
}

Path shortcuts_file_path(App const& app)
{
    return app.platform.application.folders().data / "shortcuts.json";
}

Path tray_hint_file_path(App const& app)
{
    return app.platform.application.folders().data / "tray-hint";
}

}
