#pragma once

#include "base/json.h"

#include <optional>
#include <string>
#include <string_view>

namespace qorn::runtime {

// A file of config/ or icons/ that is compiled in, by its path in the project: "icons/tray.png". Empty if there is
// none.
std::string_view resource(std::string_view path);
Json json_resource(std::string_view path);

// A file of the built pages: "index.html".
std::optional<std::string> page_file(std::string_view path);

}
