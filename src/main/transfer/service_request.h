#pragma once

#include "base/result.h"
#include "base/task.h"
#include "main/app.h"
#include "platform/http.h"

#include <optional>
#include <string>
#include <string_view>

namespace qorn {

// A GET that carries the token, if there is one. Any address but the service's own fails with `refusal`.
Result<platform::HttpRequest> service_request(
    App const&, std::string_view url, std::optional<std::string> const& token, std::string refusal);

// The rest of the body, converted from the character set that the response names. None if it breaks off.
Task<std::optional<std::string>> read_text(platform::HttpResponse&);

}
