#include "platform/linux/url_parser.h"

#include "platform/linux/glib.h"

#include <webkit2/webkit2.h>

namespace qorn::platform {

Result<Url> WebKitUrlParser::parse(std::string_view absolute) const
{
    Ref<WebKitURIRequest> const request(webkit_uri_request_new(std::string(absolute).c_str()));
    return Url{.text = text_or_empty(webkit_uri_request_get_uri(request.get()))};
}

}
