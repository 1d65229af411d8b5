#include "runtime/arguments.h"

#include <fmt/core.h>

namespace qorn::runtime {

tl::unexpected<std::string> wrong_kind(Json const& value, std::string_view expected)
{
    // Names the kind alone: the value could be the token.
    return failure(fmt::format("invalid type: {}, expected {}", value.type_name(), expected));
}

Json const& member(Json const& object, std::string_view key)
{
    static Json const absent;
    auto const found = object.find(key);
    return found == object.end() ? absent : *found;
}

}
