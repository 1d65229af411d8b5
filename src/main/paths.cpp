#include "main/paths.h"

namespace qorn {

namespace {

// A relative folder would follow the working directory, and so names no place of ours: the token could land anywhere.
std::optional<Path> data_file(App const& app, std::string_view name)
{
    auto const& folder = app.platform.application.folders().data;
    if (!folder.is_absolute())
        return std::nullopt;
    return folder / name;
}

}

std::optional<Path> session_file_path(App const& app)
{
    return data_file(app, "session");
}

std::optional<Path> folders_file_path(App const& app)
{
    return data_file(app, "folders.json");
}

std::optional<Path> shortcuts_file_path(App const& app)
{
    return data_file(app, "shortcuts.json");
}

std::optional<Path> tray_hint_file_path(App const& app)
{
    return data_file(app, "tray-hint");
}

Result<void> write_private_file(std::optional<Path> const& path, std::string_view content)
{
    if (!path)
        return failure("нет папки данных");
    return write_private_file(*path, content);
}

}
