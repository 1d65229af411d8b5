#include "platform/linux/http_session.h"

#include "base/text.h"

#include <algorithm>

namespace qorn::platform {
namespace {

// Answers stream for minutes, each on a connection of its own; a request must never queue behind them.
constexpr int connection_limit = 1024;

bool is_token(std::string_view text)
{
    constexpr std::string_view marks = "!#$%&'*+-.^_`|~";
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
        return g_ascii_isalnum(c) || marks.find(c) != std::string_view::npos;
    });
}

bool is_header_value(std::string_view text)
{
    return std::none_of(text.begin(), text.end(), [](char c) { return g_ascii_iscntrl(c) && c != '\t'; });
}

}

tl::unexpected<HttpError> invalid_request(std::string text)
{
    return tl::unexpected(HttpError{HttpError::Kind::Invalid, std::move(text)});
}

HttpResult<Ref<SoupMessage>> create_message(HttpRequest const& request)
{
    if (request.url.scheme != "https" && request.url.scheme != "http")
        return invalid_request("URL scheme is not allowed");
    if (!is_token(request.method))
        return invalid_request("invalid method");
    Ref<SoupMessage> message(soup_message_new(request.method.c_str(), request.url.text.c_str()));
    if (!message)
        return invalid_request("invalid URL");
    soup_message_add_flags(message.get(), SOUP_MESSAGE_NO_REDIRECT);
    for (auto const& [name, value] : request.headers) {
        if (!is_token(name) || !is_header_value(value))
            return invalid_request("invalid header");
        soup_message_headers_append(soup_message_get_request_headers(message.get()), name.c_str(), value.c_str());
    }
    return message;
}

Ref<SoupSession> new_session(SessionSettings const& settings)
{
    // No time-out: a model may think in silence for minutes. Callers that want a limit keep their own.
    Ref<SoupSession> session(soup_session_new_with_options("max-conns", connection_limit, "max-conns-per-host",
        connection_limit, "timeout", 0U, "user-agent", settings.user_agent.c_str(), nullptr));
    // So that "Content-Length" counts the bytes that a reader gets.
    soup_session_remove_feature_by_type(session.get(), SOUP_TYPE_CONTENT_DECODER);
#if QORN_DEVELOPMENT
    // No proxy can reach the stand-in.
    if (settings.trusted_certificate)
        soup_session_set_proxy_resolver(session.get(), nullptr);
#endif
    return session;
}

Subscription trust_for([[maybe_unused]] SessionSettings const& settings, [[maybe_unused]] SoupMessage* message,
    [[maybe_unused]] Url const& url)
{
#if QORN_DEVELOPMENT
    auto const& hosts = settings.trusted_hosts;
    if (!settings.trusted_certificate || std::count(hosts.begin(), hosts.end(), url.host) == 0)
        return {};
    return connect(message, "accept-certificate",
        [certificate = settings.trusted_certificate.get()](GTlsCertificate* offered, GTlsCertificateFlags) -> gboolean {
            return g_tls_certificate_is_same(offered, certificate);
        });
#else
    return {};
#endif
}

}
