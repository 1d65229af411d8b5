#pragma once

#include <string>
#include <string_view>

namespace qorn {

// The standard alphabet, padded, on one line.
std::string base64_encode(std::string_view bytes);

}
