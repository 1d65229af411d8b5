#include "base/json.h"

namespace qorn {

std::optional<Json> parse_json(std::string_view text)
{
    auto value = Json::parse(text, nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

std::string json_text(Json const& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}
