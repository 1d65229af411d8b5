#include "platform/linux/http_client.h"

#include "base/log.h"
#include "base/text.h"
#include "platform/linux/async.h"
#include "platform/linux/event_loop.h"
#include "platform/linux/http_response.h"
#include "platform/linux/http_session.h"
#include "platform/linux/streamed_exchange.h"

#include <algorithm>
#include <thread>

namespace qorn::platform {
namespace {

void remove_headers(Headers& headers, std::initializer_list<std::string_view> lower_case_names)
{
    std::erase_if(headers, [&](auto const& header) {
        return std::count(lower_case_names.begin(), lower_case_names.end(), ascii_lower(header.first)) > 0;
    });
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
// stopped reading the body. So a request that is abandoned shuts its socket down first.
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
    Task<Sent> exchange(HttpRequest const&);
    Task<Sent> exchange_on_own_thread(HttpRequest const&);

    SessionSettings settings;
    Ref<SoupSession> soup;
    // Those under way, which end before the client does.
    std::vector<std::weak_ptr<StreamedExchange>> streamed;
};

Task<Sent> SoupHttpClient::Session::exchange_on_own_thread(HttpRequest const& request)
{
    // The thread owns all that it touches, since it runs on for a moment after a cancel.
    auto const sending = std::make_shared<StreamedExchange>(request, settings);
    std::erase_if(streamed, [](auto const& other) { return other.expired(); });
    streamed.push_back(sending);

    Future<bool> ended;
    std::thread([sending, resolve = ended.resolver()] {
        sending->run([&] { post_to_main([resolve] { resolve(true); }); });
    }).detach();
    Subscription const stop_if_abandoned([sending] { sending->stop(); });
    co_await ended;
    co_return sending->take_outcome();
}

Task<Sent> SoupHttpClient::Session::exchange(HttpRequest const& request)
{
    if (std::holds_alternative<StreamedBody>(request.body))
        co_return co_await exchange_on_own_thread(request);

    auto const created = create_message(request);
    if (!created)
        co_return tl::unexpected(created.error());
    auto* const message = created->get();
    auto const trust = trust_for(settings, message, request.url);
    auto const resend = attach_bytes(message, request, std::get<Bytes>(request.body));
    // libsoup opens a connection for every POST. Kept idle, they would pile up at megabytes of TLS state each.
    if (request.method == "POST")
        soup_message_headers_replace(soup_message_get_request_headers(message), "Connection", "close");

    AsyncCall call;
    AbandonGuard guard(message);
    soup_session_send_async(soup.get(), message, G_PRIORITY_DEFAULT, call.cancellable(), AsyncCall::ready, call.data());
    auto const result = co_await call.result();
    guard.dismiss();
    GlibError error;
    Ref<GInputStream> body(soup_session_send_finish(soup.get(), result.get(), error.out()));
    if (!body)
        co_return tl::unexpected(describe_http_error(error));
    co_return std::make_unique<SoupHttpResponse>(message, std::move(body));
}

SoupHttpClient::SoupHttpClient(UrlParser const& urls, std::string const& user_agent,
    [[maybe_unused]] TrustedCertificate trusted, unsigned idle_seconds)
    : m_urls(urls)
    , m_session(std::make_shared<Session>())
{
    auto& settings = m_session->settings;
    settings.user_agent = user_agent;
    settings.idle_seconds = idle_seconds;
#if QORN_DEVELOPMENT
    if (!trusted.file.empty()) {
        GlibError error;
        if (auto* const certificate = g_tls_certificate_new_from_file(trusted.file.c_str(), error.out()))
            settings.trusted_certificate.reset(certificate, g_object_unref);
        settings.trusted_hosts = std::move(trusted.hosts);
        if (error)
            log("http", "the stand-in's certificate is unreadable: {}", error.message());
    }
#endif
    m_session->soup = new_session(settings);
}

SoupHttpClient::~SoupHttpClient()
{
    for (auto const& entry : m_session->streamed)
        if (auto const running = entry.lock())
            running->stop();
    for (auto const& entry : m_session->streamed)
        if (auto const running = entry.lock())
            running->wait_until_finished();
    soup_session_abort(m_session->soup.get());
}

Task<Sent> SoupHttpClient::send(HttpRequest request)
{
    // These follow from the address and the body. A caller's own could make one request pass for another.
    remove_headers(request.headers, {"host", "content-length", "transfer-encoding"});

    std::weak_ptr<Session> const client_is_there = m_session;
    for (unsigned redirects = 0;; ++redirects) {
        auto response = co_await m_session->exchange(request);
        // An upload's thread may have had its reply when the client went; nothing of the client is left to follow it.
        if (client_is_there.expired())
            co_return tl::unexpected(HttpError{HttpError::Kind::Connection, "connection closed or failed"});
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
            co_return invalid_request("too many redirects");

        auto target = resolve_location(m_urls, request.url, *location);
        if (!target)
            co_return invalid_request("invalid redirect");
        if (request.may_follow && !request.may_follow(*target))
            co_return tl::unexpected(HttpError{HttpError::Kind::Refused, "redirect not allowed"});
        if (!is_same_origin(request.url, *target))
            remove_headers(request.headers, {"authorization", "cookie"});
        request.url = std::move(*target);
    }
}

}
