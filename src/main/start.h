#pragma once

#include "base/result.h"
#include "main/app.h"

#include <memory>

namespace qorn {

// Builds the application as the user meets it: commands, windows, shortcuts, links, menus and tray.
Result<std::shared_ptr<App>> start(platform::Platform&, runtime::Settings);

}
