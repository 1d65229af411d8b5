#pragma once

#include "platform/http.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace qorn::platform {

// A response read straight off its connection, for when libsoup cannot read it yet.
struct EarlyReply {
    int status = 0;
    Headers headers;
    Bytes body;
    std::optional<HttpError> cut; // how the body broke off, if it did
};

// Fills the buffer and answers the count, 0 at the end.
using ConnectionReader = std::function<HttpResult<size_t>(std::span<char>)>;

// An HTTP/1.1 response whose first bytes, `start`, have arrived already. Interim (1xx) responses are passed over; none
// when they were all there was, since then the server may still be waiting for the rest of the request.
HttpResult<std::optional<EarlyReply>> read_early_reply(ConnectionReader const&, std::string start);

}
