#pragma once

#include "main/app.h"

namespace qorn {

// Leaves nothing of the account on screen. An expired session also shows the main window, where the user signs in.
void session_ended(App&, bool expired);

}
