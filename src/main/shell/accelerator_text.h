#pragma once

#include <string>
#include <string_view>

namespace qorn {

// As the user reads it: "Alt+Shift+Space" is "⌥⇧ Пробел".
std::string format_accelerator(std::string_view accelerator);

}
