#pragma once

#include "platform/web.h"

#include <webkit2/webkit2.h>

namespace qorn::platform {

Result<SchemeRequest> read_scheme_request(WebKitURISchemeRequest*, UrlParser const&);
// The engine takes the body over; it is not copied.
void send_scheme_response(WebKitURISchemeRequest*, SchemeResponse);

}
