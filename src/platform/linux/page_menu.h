#pragma once

#include <webkit2/webkit2.h>

namespace qorn::platform {

// Leaves only the editing and copying entries of the engine's context menu, and names them in Russian. The rest belongs
// in a browser: going back, reloading, opening windows, inspecting.
void rewrite_page_menu(WebKitContextMenu*);

}
