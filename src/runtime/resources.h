#pragma once

#include <string_view>

namespace qorn::runtime {

// A file of config/ or icons/ that is compiled in, by its path in the project: "icons/tray.png".
std::string_view resource(std::string_view path);

}
