#pragma once

#include "base/file.h"
#include "main/app.h"

namespace qorn {

// The native side's own files in the application's data folder. Each is written with `write_private_file`.
Path session_file_path(App const&);
Path folders_file_path(App const&);
Path shortcuts_file_path(App const&);
Path tray_hint_file_path(App const&);

}
