/*
 * Prepares requests to the service and turns the replies into UTF-8 text. The address is parsed
 * and checked against the service before the token is attached, so a refused address never gets a
 * request that carries it. A reply is gathered whole before it is converted, since a piece may end
 * in the middle of a character.
 */
#include "main/transfer/service_request.h"

#include "base/text.h"
#include "main/transfer/receive.h"

#include <iconv.h>

#include <cstdint>

namespace qorn {
namespace {

std::string charset_of(std::string_view content_type)
{
    constexpr std::string_view key = "charset=";
    for (auto const parameter : split(content_type, ';')) {
        // Case, spaces and quotes are evened out first, so that ` Charset="UTF-8"` gives "utf-8",
        // the very spelling that to_utf8 compares with.
        auto text = ascii_lower(trim(parameter));
        std::erase(text, '"');
        if (text.starts_with(key))
            return text.substr(key.size());
    }
    return "utf-8";
}

// An unknown character set counts as UTF-8, whose faults are replaced when the text goes to the page.
std::string to_utf8(std::string bytes, std::string const& charset)
{
    if (charset == "utf-8")
        return bytes;
    auto* const converter = iconv_open("UTF-8", charset.c_str());
    // iconv_open reports failure as -1 cast to a pointer, not as null.
    if (reinterpret_cast<intptr_t>(converter) == -1)
        return bytes;
    Subscription const closing([converter] { iconv_close(converter); });

    constexpr std::string_view replacement = "\uFFFD";
    constexpr size_t longest_character = 4;
    // Room for the longest UTF-8 character per input byte, so 10 bytes get 40. What is not used is
    // cut off at the end.
    std::string text(bytes.size() * longest_character, '\0');
    auto* in = bytes.data();
    auto* out = text.data();
    auto in_left = bytes.size();
    auto out_left = text.size();
    // On a faulty sequence iconv stops with the input pointer at its start. One byte is skipped
    // there, U+FFFD is written in its place, and the conversion goes on behind it.
    while (iconv(converter, &in, &in_left, &out, &out_left) == SIZE_MAX && out_left >= replacement.size()) {
        ++in;
        --in_left;
        out += replacement.copy(out, out_left);
        out_left -= replacement.size();
    }
    text.resize(text.size() - out_left);
    return text;
}

}

Result<platform::HttpRequest> service_request(
    App const& app, std::string_view url, std::optional<std::string> const& token, std::string refusal)
{
    auto const address = app.platform.urls.parse(url);
    if (!address)
        return failure(address.error());
    if (!runtime::is_service_url(app.runtime.settings(), *address))
        return failure(std::move(refusal));

    platform::HttpRequest request{.url = *address};
    // The token stays with the service's origin, but credentials in a redirect would go along with it.
    request.may_follow = [](platform::Url const& next) { return !next.has_credentials; };
    // An empty token counts as none, or the header would say "Bearer" with nothing after it.
    if (token && !token->empty())
        request.headers.emplace_back("Authorization", "Bearer " + *token);
    return request;
}

Task<std::optional<std::string>> read_text(platform::HttpResponse& response)
{
    auto body = co_await receive_whole(response);
    // None stands for a body that broke off, while a body that is whole but empty gives an empty
    // text.
    if (!body)
        co_return std::nullopt;
    auto const content_type = platform::find_header(response.headers(), "content-type").value_or("");
    co_return to_utf8(std::move(body->data), charset_of(content_type));
}

}
