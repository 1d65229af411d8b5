#pragma once

#include "main/app.h"

namespace qorn {

// Tells the user where the application went, the first time that its main window is closed.
void show_tray_hint_once(App&);

}
