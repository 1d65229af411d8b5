#pragma once

#include "base/result.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace qorn {

using Json = nlohmann::json;

// Copying, comparing and writing a value go down its nesting on the stack, so nothing deeper is ever read.
inline constexpr size_t max_json_depth = 512;

// Fails on what is not one JSON value, and on one nested deeper than `max_json_depth`.
Result<Json> parse_json(std::string_view text);

// Never fails: bytes that are not UTF-8, as in some file names, become U+FFFD.
std::string json_text(Json const&);

}

template<typename T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(json& out, std::optional<T> const& value) { out = value ? json(*value) : json(nullptr); }
};
