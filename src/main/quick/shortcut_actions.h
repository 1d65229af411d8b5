#pragma once

#include "main/app.h"

namespace qorn {

// From now on the global shortcuts call the quick window, ask about the screen and dictate.
void listen_to_shortcuts(App&);

}
