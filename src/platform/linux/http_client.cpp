#include "platform/linux/http_client.h"

#include "base/log.h"
#include "base/text.h"
#include "platform/linux/async.h"
#include "platform/linux/http_response.h"
#include "platform/linux/request_body.h"

#include <algorithm>

namespace qorn::platform {
namespace {

using Sent = HttpResult<std::unique_ptr<HttpResponse>>;

// Answers stream for minutes, each on a connection of its own; a request must never queue behind them.
constexpr int connection_limit = 1024;

auto invalid(std::string text)
{
    return tl::unexpected(HttpError{HttpError::Kind::Invalid, std::move(text)});
}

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

void remove_headers(Headers& headers, std::initializer_list<std::string_view> lower_case_names)
{
    std::erase_if(headers, [&](auto const& header) {
        return std::count(lower_case_names.begin(), lower_case_names.end(), ascii_lower(header.first)) > 0;
    });
}

HttpResult<Ref<SoupMessage>> create_message(HttpRequest const& request)
{
    if (request.url.scheme != "https" && request.url.scheme != "http")
        return invalid("URL scheme is not allowed");
    if (!is_token(request.method))
        return invalid("invalid method");
    Ref<SoupMessage> message(soup_message_new(request.method.c_str(), request.url.text.c_str()));
    if (!message)
        return invalid("invalid URL");
    soup_message_add_flags(message.get(), SOUP_MESSAGE_NO_REDIRECT);
    for (auto const& [name, value] : request.headers) {
        if (!is_token(name) || !is_header_value(value))
            return invalid("invalid header");
        soup_message_headers_append(soup_message_get_request_headers(message.get()), name.c_str(), value.c_str());
    }
    return message;
}

Subscription attach_bytes(SoupMessage* message, HttpRequest const& request, Bytes const& body)
{
    if (body.data.empty() && (request.method == "GET" || request.method == "HEAD"))
        return {};
    std::shared_ptr<GBytes> const bytes(g_bytes_new(body.data.data(), body.data.size()), g_bytes_unref);
    auto const attach = [message, bytes] { soup_message_set_request_body_from_bytes(message, nullptr, bytes.get()); };
    attach();
    // When a kept connection turns out to be closed, libsoup starts again and has forgotten the body.
    return connect(message, "restarted", attach);
}

// libsoup says goodbye on the main thread when it closes a TLS connection, and would wait for ever on a server that has
// stopped reading an upload. So a request that is abandoned shuts its socket down first.
class AbandonGuard {
public:
    explicit AbandonGuard(SoupMessage* message)
        : m_events(connect(message, "network-event",
            [this](GSocketClientEvent event, GIOStream* connection) { follow(event, connection); }))
    {
    }
    ~AbandonGuard()
    {
        if (m_socket)
            g_socket_shutdown(m_socket.get(), TRUE, TRUE, nullptr);
    }

    void dismiss() { m_socket.reset(); }

private:
    void follow(GSocketClientEvent event, GIOStream* connection)
    {
        if (event == G_SOCKET_CLIENT_CONNECTED)
            m_socket = retain(g_socket_connection_get_socket(G_SOCKET_CONNECTION(connection)));
        // An HTTP/2 connection carries other requests too, and stays open.
        if (event == G_SOCKET_CLIENT_TLS_HANDSHAKED
            && text_or_empty(g_tls_connection_get_negotiated_protocol(G_TLS_CONNECTION(connection))) == "h2")
            dismiss();
    }

    Ref<GSocket> m_socket;
    Subscription m_events;
};

std::optional<std::string> redirect_location(HttpResponse const& response)
{
    auto const status = response.status();
    auto const location = find_header(response.headers(), "location");
    if (!location || !((status >= 301 && status <= 303) || status == 307 || status == 308))
        return std::nullopt;
    return std::string(*location);
}

bool redirects_to_get(int status, std::string_view method)
{
    return status == 303 ? method != "HEAD" : status < 303 && method == "POST";
}

Result<Url> resolve_location(UrlParser const& urls, Url const& base, std::string const& location)
{
    constexpr auto flags = static_cast<GUriFlags>(G_URI_FLAGS_PARSE_RELAXED | G_URI_FLAGS_ENCODED);
    OwnedText const absolute(g_uri_resolve_relative(base.text.c_str(), location.c_str(), flags, nullptr));
    return urls.parse(text_or_empty(absolute.get()));
}

bool is_same_origin(Url const& a, Url const& b)
{
    return a.scheme == b.scheme && a.host == b.host && a.port == b.port;
}

}

struct SoupHttpClient::Session {
    // One request and its response, without following redirects.
    Task<Sent> exchange(HttpRequest const&) const;

    Ref<SoupSession> soup;
#if QORN_DEVELOPMENT
    Subscription accept_trusted_certificate(SoupMessage*, std::string const& host) const;

    Ref<GTlsCertificate> trusted_certificate;
    std::vector<std::string> trusted_hosts;
#endif
};

#if QORN_DEVELOPMENT
Subscription SoupHttpClient::Session::accept_trusted_certificate(SoupMessage* message, std::string const& host) const
{
    if (!trusted_certificate || std::count(trusted_hosts.begin(), trusted_hosts.end(), host) == 0)
        return {};
    return connect(message, "accept-certificate", [this](GTlsCertificate* offered, GTlsCertificateFlags) -> gboolean {
        return g_tls_certificate_is_same(offered, trusted_certificate.get());
    });
}
#endif

Task<Sent> SoupHttpClient::Session::exchange(HttpRequest const& request) const
{
    auto const created = create_message(request);
    if (!created)
        co_return tl::unexpected(created.error());
    auto* const message = created->get();
#if QORN_DEVELOPMENT
    auto const trust = accept_trusted_certificate(message, request.url.host);
#endif

    Subscription resend;
    std::optional<RequestBodyStream> upload;
    if (auto const* const streamed = std::get_if<StreamedBody>(&request.body)) {
        upload.emplace(*streamed);
        soup_message_set_request_body(message, nullptr, upload->stream(), static_cast<gssize>(streamed->size));
        // It cannot be sent twice, so it must not be tried on a connection that the server may have closed.
        soup_message_add_flags(message, SOUP_MESSAGE_NEW_CONNECTION);
    } else {
        resend = attach_bytes(message, request, std::get<Bytes>(request.body));
        // libsoup opens a connection for every POST. Kept idle, they would pile up at megabytes of TLS state each.
        if (request.method == "POST")
            soup_message_headers_replace(soup_message_get_request_headers(message), "Connection", "close");
    }

    // An upload is always ready to go on, and must not keep the windows from being drawn.
    auto const priority = upload ? G_PRIORITY_DEFAULT_IDLE : G_PRIORITY_DEFAULT;
    AsyncCall call;
    AbandonGuard guard(message);
    soup_session_send_async(soup.get(), message, priority, call.cancellable(), AsyncCall::ready, call.data());
    auto const result = co_await call.result();
    guard.dismiss();
    GlibError error;
    Ref<GInputStream> body(soup_session_send_finish(soup.get(), result.get(), error.out()));
    if (auto const body_error = upload ? upload->error() : std::nullopt)
        co_return tl::unexpected(*body_error);
    if (!body)
        co_return tl::unexpected(describe_http_error(error));
    co_return std::make_unique<SoupHttpResponse>(message, std::move(body));
}

SoupHttpClient::SoupHttpClient(
    UrlParser const& urls, std::string const& user_agent, [[maybe_unused]] TrustedCertificate trusted)
    : m_urls(urls)
    , m_session(std::make_unique<Session>())
{
    // No time-out: a model may think in silence for minutes. Callers that want a limit keep their own.
    m_session->soup.reset(soup_session_new_with_options("max-conns", connection_limit, "max-conns-per-host",
        connection_limit, "timeout", 0U, "user-agent", user_agent.c_str(), nullptr));
    // So that "Content-Length" counts the bytes that a reader gets.
    soup_session_remove_feature_by_type(m_session->soup.get(), SOUP_TYPE_CONTENT_DECODER);

#if QORN_DEVELOPMENT
    if (trusted.file.empty())
        return;
    GlibError error;
    m_session->trusted_certificate.reset(g_tls_certificate_new_from_file(trusted.file.c_str(), error.out()));
    m_session->trusted_hosts = std::move(trusted.hosts);
    if (error)
        log("http", "the stand-in's certificate is unreadable: {}", error.message());
    // No proxy can reach the stand-in.
    soup_session_set_proxy_resolver(m_session->soup.get(), nullptr);
#endif
}

SoupHttpClient::~SoupHttpClient()
{
    soup_session_abort(m_session->soup.get());
}

Task<Sent> SoupHttpClient::send(HttpRequest request)
{
    // These follow from the address and the body. A caller's own could make one request pass for another.
    remove_headers(request.headers, {"host", "content-length", "transfer-encoding"});

    for (unsigned redirects = 0;; ++redirects) {
        auto response = co_await m_session->exchange(request);
        auto const location = response ? redirect_location(**response) : std::nullopt;
        if (!location || request.max_redirects == 0)
            co_return response;

        if (redirects_to_get((*response)->status(), request.method)) {
            request.method = "GET";
            request.body = Bytes{};
            remove_headers(request.headers, {"content-type", "content-encoding"});
        } else if (std::holds_alternative<StreamedBody>(request.body)) {
            co_return response; // the body is spent
        }
        if (redirects == request.max_redirects)
            co_return invalid("too many redirects");

        auto target = resolve_location(m_urls, request.url, *location);
        if (!target)
            co_return invalid("invalid redirect");
        if (request.may_follow && !request.may_follow(*target))
            co_return tl::unexpected(HttpError{HttpError::Kind::Refused, "redirect not allowed"});
        if (!is_same_origin(request.url, *target))
            remove_headers(request.headers, {"authorization", "cookie"});
        request.url = std::move(*target);
    }
}

}
