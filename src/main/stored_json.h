#pragma once

#include "base/file.h"
#include "base/json.h"
#include "runtime/arguments.h"

#include <optional>

namespace qorn {

// Far more than the user's choices can fill.
inline constexpr uint64_t stored_json_size_limit = 4 << 20;

// What a file of the user's choices holds. A missing one holds nothing. One that cannot be used, or is not wholly a T,
// holds nothing either, so that it can never stop the start; it is kept aside, since the next write would replace it.
template<typename T>
struct Stored {
    T value;
    bool unusable = false;
    std::optional<Path> kept_as;
};

template<typename T>
Stored<T> read_stored_json(Path const& path)
{
    auto value = read_own_file(path, stored_json_size_limit).and_then([](std::optional<std::string> const& text) {
        return text ? parse_json(*text).and_then(runtime::Reader<T>::read) : Result<T>(T());
    });
    if (value)
        return {std::move(*value)};
    return {T(), true, keep_unusable_file(path, value.error())};
}

// Without a data folder, nothing was ever stored.
template<typename T>
Stored<T> read_stored_json(std::optional<Path> const& path)
{
    return path ? read_stored_json<T>(*path) : Stored<T>();
}

}
