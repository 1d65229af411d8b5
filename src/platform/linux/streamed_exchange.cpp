#include "platform/linux/streamed_exchange.h"

#include "platform/linux/http_response.h"
#include "platform/linux/request_body.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <thread>

namespace qorn::platform {
namespace {

// Long enough for a slow connection to take more of the body, which ends the listening again.
constexpr std::chrono::seconds quiet_time{2};

// While the reply is awaited, the peer's system answers these whatever its server does: only a connection that has gone
// leaves them unanswered, for five minutes.
constexpr int probe_after_seconds = 60;
constexpr int probe_every_seconds = 30;
constexpr int unanswered_probes = 8;

void set_option(int socket, int level, int name, int value)
{
    setsockopt(socket, level, name, &value, sizeof(value));
}

}

StreamedExchange::StreamedExchange(HttpRequest request, SessionSettings settings)
    : m_request(std::move(request))
    , m_settings(std::move(settings))
{
}

void StreamedExchange::run(std::function<void()> const& then)
{
    m_outcome = exchange();
    then();
    std::lock_guard const held(m_lock);
    forget_socket();
    m_finished = true;
    m_finishing.notify_all();
}

void StreamedExchange::stop()
{
    std::lock_guard const held(m_lock);
    m_stopped = true;
    if (m_socket >= 0)
        shutdown(m_socket, SHUT_RDWR);
    g_cancellable_cancel(m_cancellable.get());
    if (m_listen_cancellable)
        g_cancellable_cancel(m_listen_cancellable.get());
}

void StreamedExchange::wait_until_finished()
{
    std::unique_lock held(m_lock);
    m_finishing.wait(held, [this] { return m_finished; });
}

Sent StreamedExchange::exchange()
{
    auto const created = create_message(m_request);
    if (!created)
        return tl::unexpected(created.error());
    auto* const message = created->get();
    auto const session = new_session(m_settings);
    // A server that takes nothing and says nothing is gone, however long the file.
    g_object_set(session.get(), "timeout", m_settings.idle_seconds, nullptr);
    auto const trust = trust_for(m_settings, message, m_request.url);
    bool const is_tls = m_request.url.scheme == "https";
    auto const events =
        connect(message, "network-event", [this, is_tls](GSocketClientEvent event, GIOStream* connection) {
            if (event == G_SOCKET_CLIENT_CONNECTED)
                follow(g_socket_connection_get_socket(G_SOCKET_CONNECTION(connection)));
            if (event == (is_tls ? G_SOCKET_CLIENT_TLS_HANDSHAKED : G_SOCKET_CLIENT_CONNECTED))
                hear(connection);
        });

    auto const& streamed = std::get<StreamedBody>(m_request.body);
    auto watch = [this, read = streamed.read](std::span<char> buffer) -> Result<size_t> {
        if (!may_pull())
            return failure("the server has answered");
        auto got = read(buffer);
        pulled();
        return got;
    };
    StreamedBody const watched{streamed.size, std::move(watch)};
    RequestBodyStream const body(watched);
    soup_message_set_request_body(message, nullptr, body.stream(), static_cast<gssize>(streamed.size));
    // It cannot be sent twice, so it must not be tried on a connection that the server may have closed.
    soup_message_add_flags(message, SOUP_MESSAGE_NEW_CONNECTION);
    // Not once the last piece is taken: its writing may be what stands still. Then libsoup reads the reply itself.
    auto const written = connect(message, "wrote-body", [this] {
        end_listening();
        await_reply();
    });

    std::thread listener([this] { listen(); });
    GlibError error;
    Ref<GInputStream> const reply(soup_session_send(session.get(), message, m_cancellable.get(), error.out()));
    end_listening();
    listener.join();
    if (m_early_reply && *m_early_reply) {
        auto& heard = **m_early_reply;
        return std::make_unique<WholeHttpResponse>(
            heard.status, std::move(heard.headers), std::move(heard.body), std::move(heard.cut));
    }
    if (m_early_reply)
        return tl::unexpected(m_early_reply->error());
    if (body.error())
        return tl::unexpected(*body.error());
    if (!reply)
        return tl::unexpected(describe_http_error(error));
    // A reply that breaks off still has its status, which tells a refusal from an acceptance.
    Bytes whole;
    auto cut = read_whole(reply.get(), whole);
    return std::make_unique<WholeHttpResponse>(message, std::move(whole), std::move(cut));
}

std::optional<HttpError> StreamedExchange::read_whole(GInputStream* reply, Bytes& whole) const
{
    std::array<char, 16'384> buffer;
    for (;;) {
        GlibError error;
        auto const count = g_input_stream_read(reply, buffer.data(), buffer.size(), m_cancellable.get(), error.out());
        if (count < 0)
            return describe_http_error(error);
        if (count == 0)
            return std::nullopt;
        whole.data.append(buffer.data(), count);
    }
}

void StreamedExchange::hear(GIOStream* connection)
{
    // An HTTP/2 connection frames its bytes, and libsoup reads it all along.
    if (G_IS_TLS_CONNECTION(connection)
        && text_or_empty(g_tls_connection_get_negotiated_protocol(G_TLS_CONNECTION(connection))) == "h2")
        return;
    std::lock_guard const held(m_lock);
    m_connection = retain(connection);
    m_last_progress = std::chrono::steady_clock::now();
    m_listening_changed.notify_all();
}

void StreamedExchange::listen()
{
    std::unique_lock held(m_lock);
    for (;;) {
        if (m_is_over || m_stopped)
            return;
        if (!m_connection) {
            m_listening_changed.wait(held);
            continue;
        }
        auto const due = m_last_progress + quiet_time;
        if (std::chrono::steady_clock::now() < due) {
            m_listening_changed.wait_until(held, due);
            continue;
        }

        m_listening = Listening::Waiting;
        m_listen_cancellable.reset(g_cancellable_new());
        auto const connection = retain(m_connection.get());
        auto const cancellable = retain(m_listen_cancellable.get());
        auto* const input = g_io_stream_get_input_stream(connection.get());
        held.unlock();
        std::array<char, 16'384> buffer;
        GlibError error;
        auto const count = g_input_stream_read(input, buffer.data(), buffer.size(), cancellable.get(), error.out());
        held.lock();
        // Taking more of the body, the server shows that it had not answered.
        if (count < 0 && error.is(G_IO_ERROR, G_IO_ERROR_CANCELLED) && !m_stopped) {
            m_listening = Listening::Idle;
            m_listening_changed.notify_all();
            continue;
        }
        m_listening = Listening::Answering;
        m_listening_changed.notify_all();
        held.unlock();

        auto const read = [&](std::span<char> into) -> HttpResult<size_t> {
            GlibError failed;
            auto const got = g_input_stream_read(input, into.data(), into.size(), m_cancellable.get(), failed.out());
            if (got < 0)
                return tl::unexpected(describe_http_error(failed));
            return static_cast<size_t>(got);
        };
        auto heard = count > 0 ? read_early_reply(read, std::string(buffer.data(), count))
            : count == 0       ? HttpResult<std::optional<EarlyReply>>(
                  tl::unexpected(HttpError{HttpError::Kind::Connection, "connection closed or failed"}))
                         : tl::unexpected(describe_http_error(error));

        held.lock();
        // Interim replies alone: the server may still want the rest of the body.
        if (heard && !*heard && !m_stopped) {
            m_listening = Listening::Idle;
            m_listening_changed.notify_all();
            continue;
        }
        m_early_reply = heard && *heard ? HttpResult<EarlyReply>(std::move(**heard))
            : heard ? tl::unexpected(HttpError{HttpError::Kind::Connection, "connection closed or failed"})
                    : tl::unexpected(std::move(heard.error()));
        m_listening = Listening::Answered;
        // libsoup may still be writing, and would write on for ever.
        if (m_socket >= 0)
            shutdown(m_socket, SHUT_RDWR);
        m_listening_changed.notify_all();
        return;
    }
}

bool StreamedExchange::may_pull()
{
    std::unique_lock held(m_lock);
    // The server took what came before, so the listening waits its time again.
    m_last_progress = std::chrono::steady_clock::now();
    if (m_listening == Listening::Waiting)
        g_cancellable_cancel(m_listen_cancellable.get());
    m_listening_changed.wait(
        held, [this] { return m_listening == Listening::Idle || m_listening == Listening::Answered; });
    return m_listening == Listening::Idle;
}

// The listening wakes at its own time, so a piece need not wake it.
void StreamedExchange::pulled()
{
    std::lock_guard const held(m_lock);
    m_last_progress = std::chrono::steady_clock::now();
}

void StreamedExchange::end_listening()
{
    std::unique_lock held(m_lock);
    m_is_over = true;
    if (m_listening == Listening::Waiting)
        g_cancellable_cancel(m_listen_cancellable.get());
    m_listening_changed.notify_all();
    m_listening_changed.wait(
        held, [this] { return m_listening == Listening::Idle || m_listening == Listening::Answered; });
    m_connection.reset();
}

// With the whole body, the service may take its time before it answers.
void StreamedExchange::await_reply()
{
    std::lock_guard const held(m_lock);
    if (m_connection_socket)
        g_socket_set_timeout(m_connection_socket.get(), 0);
    if (m_socket < 0)
        return;
    set_option(m_socket, SOL_SOCKET, SO_KEEPALIVE, 1);
    set_option(m_socket, IPPROTO_TCP, TCP_KEEPIDLE, probe_after_seconds);
    set_option(m_socket, IPPROTO_TCP, TCP_KEEPINTVL, probe_every_seconds);
    set_option(m_socket, IPPROTO_TCP, TCP_KEEPCNT, unanswered_probes);
}

void StreamedExchange::follow(GSocket* socket)
{
    std::lock_guard const held(m_lock);
    // A copy of our own, since libsoup may close its own at any time and the number go to another file.
    forget_socket();
    m_connection_socket = retain(socket);
    m_socket = fcntl(g_socket_get_fd(socket), F_DUPFD_CLOEXEC, 0);
    if (m_stopped && m_socket >= 0)
        shutdown(m_socket, SHUT_RDWR);
}

void StreamedExchange::forget_socket()
{
    if (m_socket >= 0)
        close(m_socket);
    m_socket = -1;
    m_connection_socket.reset();
}

}
