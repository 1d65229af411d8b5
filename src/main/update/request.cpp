/*
 * Sends the updater's requests and words their failures. `send_updater_request` reports only a
 * request that got no response, and its caller judges the status and reads the body, using
 * `refused_download_text` and `unreadable_text` for what goes wrong there. The texts are matched
 * by their words elsewhere, so a change of wording here can change how a failure is shown.
 */
#include "main/update/request.h"

#include <fmt/core.h>

#include <map>

namespace qorn {
namespace {

// Has no entries below 300, since `update_download_task` asks only about responses that are not a
// success. A status outside the table, such as 418, gives the placeholder text. The views point at
// string literals, so they stay valid after the return.
std::string_view reason_phrase(int status)
{
    static std::map<int, std::string_view> const phrases{{300, "Multiple Choices"}, {301, "Moved Permanently"},
        {302, "Found"}, {303, "See Other"}, {304, "Not Modified"}, {305, "Use Proxy"}, {307, "Temporary Redirect"},
        {308, "Permanent Redirect"}, {400, "Bad Request"}, {401, "Unauthorized"}, {402, "Payment Required"},
        {403, "Forbidden"}, {404, "Not Found"}, {405, "Method Not Allowed"}, {406, "Not Acceptable"},
        {407, "Proxy Authentication Required"}, {408, "Request Timeout"}, {409, "Conflict"}, {410, "Gone"},
        {411, "Length Required"}, {412, "Precondition Failed"}, {413, "Payload Too Large"}, {414, "URI Too Long"},
        {415, "Unsupported Media Type"}, {416, "Range Not Satisfiable"}, {417, "Expectation Failed"},
        {421, "Misdirected Request"}, {422, "Unprocessable Entity"}, {423, "Locked"}, {424, "Failed Dependency"},
        {425, "Too Early"}, {426, "Upgrade Required"}, {428, "Precondition Required"}, {429, "Too Many Requests"},
        {431, "Request Header Fields Too Large"}, {451, "Unavailable For Legal Reasons"},
        {500, "Internal Server Error"}, {501, "Not Implemented"}, {502, "Bad Gateway"}, {503, "Service Unavailable"},
        {504, "Gateway Timeout"}, {505, "HTTP Version Not Supported"}, {506, "Variant Also Negotiates"},
        {507, "Insufficient Storage"}, {508, "Loop Detected"}, {510, "Not Extended"},
        {511, "Network Authentication Required"}};
    auto const found = phrases.find(status);
    return found == phrases.end() ? "<unknown status code>" : found->second;
}

}

Task<Result<std::unique_ptr<platform::HttpResponse>>> send_updater_request(
    platform::HttpClient& http, platform::Url url, std::string accept)
{
    // The request takes a copy of the address, because the failure text below still needs it.
    platform::HttpRequest request{.url = url};
    request.headers.emplace_back("Accept", std::move(accept));
    // Only the next address has to be tested, since the first is known to be https here. A request
    // that starts on plain http leaves `may_follow` at its default.
    if (url.scheme == "https")
        request.may_follow = [](platform::Url const& next) { return next.scheme == "https"; };
    auto sent = co_await http.send(std::move(request));
    // A response with an error status passes this check and is returned like any other.
    if (!sent)
        co_return failure(unanswered_text(url, sent.error().text));
    co_return std::move(*sent);
}

std::string unanswered_text(platform::Url const& url, std::string_view reason)
{
    return fmt::format("error sending request for url ({}): {}", url.text, reason);
}

std::string unreadable_text(platform::Url const& url, std::string_view reason)
{
    return fmt::format("error decoding response body for url ({}): {}", url.text, reason);
}

std::string refused_download_text(int status)
{
    // The backquotes are part of the text: 404 gives `Download request failed with status: 404 Not
    // Found`, quoted just so.
    return fmt::format("`Download request failed with status: {} {}`", status, reason_phrase(status));
}

}
