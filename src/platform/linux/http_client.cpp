#include "platform/linux/http_client.h"

#include "base/log.h"
#include "base/text.h"
#include "platform/linux/async.h"
#include "platform/linux/event_loop.h"
#include "platform/linux/http_response.h"
#include "platform/linux/request_body.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>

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

// What every session of the client is made with. Only references and copies, so that a thread may hold it.
struct SessionSettings {
    std::string user_agent;
#if QORN_DEVELOPMENT
    std::shared_ptr<GTlsCertificate> trusted_certificate;
    std::vector<std::string> trusted_hosts;
#endif
};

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

// Holds on to the message's trust in the stand-in's certificate.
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

// A streamed body goes out on a thread of its own, through a session of its own and libsoup's blocking calls. On the
// main loop libsoup would take two turns of it for every 8 KiB, which costs an upload several times the CPU of the
// transfer itself and keeps the windows from being drawn.
class Upload {
public:
    Upload(HttpRequest request, SessionSettings settings)
        : m_request(std::move(request))
        , m_settings(std::move(settings))
    {
    }

    // On the upload's own thread. `then` is the last that it does there of its own.
    void run(std::function<void()> const& then)
    {
        m_outcome = exchange();
        then();
        std::lock_guard const held(m_lock);
        forget_socket();
        m_finished = true;
        m_finishing.notify_all();
    }

    Sent take_outcome() { return std::move(*m_outcome); }

    // From the main thread. A server that has stopped reading would hold a blocking write, and the TLS goodbye after
    // it, for ever: so the socket is shut down, not just the call cancelled.
    void stop()
    {
        std::lock_guard const held(m_lock);
        m_stopped = true;
        if (m_socket >= 0)
            shutdown(m_socket, SHUT_RDWR);
        g_cancellable_cancel(m_cancellable.get());
    }

    // Then the thread touches nothing of the caller's any more.
    void wait_until_finished()
    {
        std::unique_lock held(m_lock);
        m_finishing.wait(held, [this] { return m_finished; });
    }

private:
    Sent exchange()
    {
        auto const created = create_message(m_request);
        if (!created)
            return tl::unexpected(created.error());
        auto* const message = created->get();
        auto const session = new_session(m_settings);
        auto const trust = trust_for(m_settings, message, m_request.url);
        auto const events = connect(message, "network-event", [this](GSocketClientEvent event, GIOStream* connection) {
            if (event == G_SOCKET_CLIENT_CONNECTED)
                follow(g_socket_connection_get_socket(G_SOCKET_CONNECTION(connection)));
        });

        auto const& streamed = std::get<StreamedBody>(m_request.body);
        RequestBodyStream const body(streamed);
        soup_message_set_request_body(message, nullptr, body.stream(), static_cast<gssize>(streamed.size));
        // It cannot be sent twice, so it must not be tried on a connection that the server may have closed.
        soup_message_add_flags(message, SOUP_MESSAGE_NEW_CONNECTION);

        GlibError error;
        Ref<GInputStream> const reply(soup_session_send(session.get(), message, m_cancellable.get(), error.out()));
        if (body.error())
            return tl::unexpected(*body.error());
        if (!reply)
            return tl::unexpected(describe_http_error(error));
        // A reply that breaks off still has its status, which tells a refusal from an acceptance.
        Bytes whole;
        auto cut = read_whole(reply.get(), whole);
        return std::make_unique<WholeHttpResponse>(message, std::move(whole), std::move(cut));
    }

    // Answers how the body broke off, if it did.
    std::optional<HttpError> read_whole(GInputStream* reply, Bytes& whole) const
    {
        std::array<char, 16'384> buffer;
        for (;;) {
            GlibError error;
            auto const count =
                g_input_stream_read(reply, buffer.data(), buffer.size(), m_cancellable.get(), error.out());
            if (count < 0)
                return describe_http_error(error);
            if (count == 0)
                return std::nullopt;
            whole.data.append(buffer.data(), count);
        }
    }

    void follow(GSocket* socket)
    {
        std::lock_guard const held(m_lock);
        // A copy of our own, since libsoup may close its own at any time and the number go to another file.
        forget_socket();
        m_socket = fcntl(g_socket_get_fd(socket), F_DUPFD_CLOEXEC, 0);
        if (m_stopped && m_socket >= 0)
            shutdown(m_socket, SHUT_RDWR);
    }

    void forget_socket()
    {
        if (m_socket >= 0)
            close(m_socket);
        m_socket = -1;
    }

    HttpRequest const m_request;
    SessionSettings const m_settings;
    Ref<GCancellable> const m_cancellable{g_cancellable_new()};
    std::optional<Sent> m_outcome;

    std::mutex m_lock;
    std::condition_variable m_finishing;
    int m_socket = -1; // under the lock
    bool m_stopped = false;
    bool m_finished = false;
};

}

struct SoupHttpClient::Session {
    // One request and its response, without following redirects.
    Task<Sent> exchange(HttpRequest const&);
    Task<Sent> exchange_on_own_thread(HttpRequest const&);

    SessionSettings settings;
    Ref<SoupSession> soup;
    // Those under way, which end before the client does.
    std::vector<std::weak_ptr<Upload>> uploads;
};

Task<Sent> SoupHttpClient::Session::exchange_on_own_thread(HttpRequest const& request)
{
    // The thread owns all that it touches, since it runs on for a moment after a cancel.
    auto const upload = std::make_shared<Upload>(request, settings);
    std::erase_if(uploads, [](auto const& other) { return other.expired(); });
    uploads.push_back(upload);

    Future<bool> ended;
    std::thread([upload, resolve = ended.resolver()] {
        upload->run([&] { post_to_main([resolve] { resolve(true); }); });
    }).detach();
    Subscription const stop_if_abandoned([upload] { upload->stop(); });
    co_await ended;
    co_return upload->take_outcome();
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

SoupHttpClient::SoupHttpClient(
    UrlParser const& urls, std::string const& user_agent, [[maybe_unused]] TrustedCertificate trusted)
    : m_urls(urls)
    , m_session(std::make_shared<Session>())
{
    auto& settings = m_session->settings;
    settings.user_agent = user_agent;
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
    for (auto const& upload : m_session->uploads)
        if (auto const running = upload.lock())
            running->stop();
    for (auto const& upload : m_session->uploads)
        if (auto const running = upload.lock())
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
