#pragma once

#include "base/result.h"
#include "main/app.h"

#include <string>
#include <string_view>

namespace qorn {

// Shows a site that the service hosts, in a window without the bridge. One window a site: asking again replaces it.
Result<void> open_site_preview(App&, std::string_view id, std::string_view address, std::string const& title);

}
