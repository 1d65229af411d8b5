#pragma once

#include "base/json.h"
#include "base/result.h"
#include "main/update/upd_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace qorn {

// The endpoint with its placeholders filled in.
std::string feed_address(std::string endpoint, std::string_view current_version);

// Reads a release document, whose package is named at its top or in `platforms`. None unless its version is greater.
Result<std::optional<Update>> offered_update(Json const& document, std::string_view current_version);

}
