/*
 * Searches in order, comparing lowercased names; the result points into the caller's `headers` and
 * must not outlive them.
 */
#include "platform/headers.h"

#include "base/text.h"

namespace qorn::platform {

std::optional<std::string_view> find_header(Headers const& headers, std::string_view name)
{
    auto const wanted = ascii_lower(name);
    for (auto const& [candidate, value] : headers) {
        if (ascii_lower(candidate) == wanted)
            return value;
    }
    return std::nullopt;
}

}
