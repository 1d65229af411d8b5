#pragma once

#include "main/app.h"

#include <string_view>

namespace qorn {

// A link of the application's scheme brings the main window forward, and a sign-in link also goes to its page.
// Any other text is ignored.
void handle_deep_link(App&, std::string_view link);

}
