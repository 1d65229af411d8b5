#pragma once

#include "base/result.h"
#include "main/app.h"

namespace qorn {

Result<void> show_tray(App&);

// The tray's quick item names its shortcut, so it must follow a change.
void relabel_tray_quick_item(App&);

}
