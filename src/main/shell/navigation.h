#pragma once

#include "main/app.h"

#include <string>

namespace qorn {

// Keeps a window on its embedded page: whatever leads to the web is handed to the user's default application.
void install_app_window_hooks(App&, runtime::PageWindow&, std::string const& page_path);

// Web, mail and telephone addresses only: any other scheme could start a program of a page's choosing.
void open_external_url(App&, platform::Url const&);

}
