#pragma once

#include "main/app.h"

#include <string_view>

namespace qorn {

// Carries out an entry of the menu bar or the tray. An unknown id does nothing.
void handle_menu_event(App&, std::string_view id);

}
