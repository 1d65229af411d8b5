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

// Written as `write_private_file` does. A failure is told in the user's words, such as "на диске нет места", and
// logged with the system's.
Result<void> write_private_file(std::optional<Path> const&, std::string_view content);

// Tells the user that a file of their choices could not be read, what they have lost by it, and where it was kept.
void tell_of_unusable_file(App&, std::string title, std::string_view lost, std::optional<Path> const& kept_as);

}
