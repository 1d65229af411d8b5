#pragma once

#include "base/result.h"

#include <string_view>

namespace qorn {

// Checks a minisign signature. `signature` and `public_key` are each the Base64 of the whole file that minisign writes.
// Every error contains "signature", which is how the page knows it.
Result<void> verify_signature(std::string_view data, std::string_view signature, std::string_view public_key);

}
