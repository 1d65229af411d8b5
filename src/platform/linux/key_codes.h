#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qorn::platform {

// The X11 key code at a position that is named as in KeyboardEvent.code. It is the same in every layout.
std::optional<uint8_t> x11_key_code(std::string_view code);

}
