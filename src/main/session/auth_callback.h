#pragma once

#include "main/app.h"

#include <optional>
#include <string>

namespace qorn {

// Tells the pages of a sign-in link, and keeps it for one that is not listening yet: the link may have started us.
void emit_auth_callback(App&, std::string const& link);

std::optional<std::string> auth_callback_take(App&);

}
