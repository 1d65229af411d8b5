/*
 * Turns text into JSON values and back. Nesting is measured in a flat scan first, so text that is
 * too deep is refused before the parser builds a value.
 */
#include "base/json.h"

#include <fmt/core.h>

namespace qorn {

namespace {

// Brackets within strings do not count. Text that is not JSON may be misjudged here, but the parser refuses it anyway.
size_t nesting_of(std::string_view text)
{
    size_t depth = 0;
    size_t deepest = 0;
    bool in_string = false;
    bool escaped = false;
    for (char const c : text) {
        if (in_string) {
            // Only the one character after a backslash is skipped, so a quote after two
            // backslashes does end the string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            // "[[],{}]" gives 2, as the second inner pair only reaches that depth again.
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}

Result<Json> parse_json(std::string_view text)
{
    if (nesting_of(text) > max_json_depth)
        return failure(fmt::format("JSON nested deeper than {} levels", max_json_depth));
    // With exceptions turned off, bad input gives a discarded value.
    auto value = Json::parse(text, nullptr, false);
    if (value.is_discarded())
        return failure("not JSON");
    return value;
}

std::string json_text(Json const& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}
