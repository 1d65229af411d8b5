#pragma once

#include "base/file.h"
#include "base/result.h"
#include "main/app.h"

#include <optional>
#include <string_view>

namespace qorn {

// The native side's own files in the application's data folder, or none when the desktop names no such folder.
std::optional<Path> session_file_path(App const&);
std::optional<Path> folders_file_path(App const&);
std::optional<Path> shortcuts_file_path(App const&);
std::optional<Path> tray_hint_file_path(App const&);

// Written as `write_private_file` does. Without a data folder there is nowhere to write: "нет папки данных".
Result<void> write_private_file(std::optional<Path> const&, std::string_view content);

}
