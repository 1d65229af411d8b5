#pragma once

#include "base/file.h"
#include "base/json.h"
#include "runtime/arguments.h"

#include <optional>

namespace qorn {

// A file that is missing, damaged or not wholly a T counts as empty, so that it can never stop the start.
template<typename T>
T read_json_file_or_empty(Path const& path)
{
    auto const json = parse_json(read_file(path).value_or(""));
    return json ? runtime::Reader<T>::read(*json).value_or(T()) : T();
}

// Without a data folder, nothing was ever stored.
template<typename T>
T read_json_file_or_empty(std::optional<Path> const& path)
{
    return path ? read_json_file_or_empty<T>(*path) : T();
}

}
