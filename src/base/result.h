#pragma once

#include <tl/expected.hpp>

#include <string>
#include <utility>

namespace qorn {

// Failures are values. The usual error is a text: Russian where a user can meet it, else the system's description.
template<typename T, typename Error = std::string>
using Result = tl::expected<T, Error>;

inline tl::unexpected<std::string> failure(std::string text)
{
    return tl::unexpected(std::move(text));
}

}
