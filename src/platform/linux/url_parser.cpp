#include "platform/linux/url_parser.h"

#include "platform/linux/glib.h"

#include <fmt/core.h>
#include <webkit2/webkit2.h>

#include <charconv>

namespace qorn::platform {
namespace {

// WebKit hands an address that it cannot read back unchanged. It always drops a leading space from one that it can
// read, so a space that survives marks a failure, also for schemes that have no origin to ask about.
Result<std::string> normal_form(std::string_view address)
{
    if (!g_utf8_validate_len(address.data(), address.size(), nullptr))
        return failure("invalid URL");
    // It takes bytes for Latin-1, but reads escaped ones as UTF-8, in a host too.
    std::string marked = " ";
    for (unsigned char const byte : address)
        marked += byte < 0x80 ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    Ref<WebKitURIRequest> const request(webkit_uri_request_new(marked.c_str()));
    auto text = text_or_empty(webkit_uri_request_get_uri(request.get()));
    if (text.empty() || text.starts_with(' '))
        return failure("invalid URL");
    return text;
}

// Cuts `text` at `length` and answers what came before.
std::string_view take(std::string_view& text, size_t length)
{
    auto const taken = text.substr(0, length);
    text.remove_prefix(taken.size());
    return taken;
}

// In the normal form every delimiter means what it seems to: the others are escaped, and a default port is gone.
Url split_normal_form(std::string const& text)
{
    Url url{.text = text};
    auto rest = std::string_view(text).substr(0, text.find_first_of("?#"));
    url.scheme = take(rest, rest.find(':'));
    take(rest, 1);
    if (rest.starts_with("//")) {
        take(rest, 2);
        auto authority = take(rest, rest.find('/'));
        if (auto const at = authority.rfind('@'); at != std::string_view::npos) {
            url.has_credentials = true;
            take(authority, at + 1);
        }
        url.host = take(authority, authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':'));
        if (take(authority, 1) == ":") {
            uint16_t port = 0;
            std::from_chars(authority.begin(), authority.end(), port);
            url.port = port;
        }
    }
    url.path = rest;
    return url;
}

}

Result<Url> WebKitUrlParser::parse(std::string_view absolute) const
{
    return normal_form(absolute).map(split_normal_form);
}

}
