#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qorn::platform {

// HTTP headers in their order; a name may repeat.
using Headers = std::vector<std::pair<std::string, std::string>>;

// The first value under a name, in any letter case.
std::optional<std::string_view> find_header(Headers const&, std::string_view name);

}
