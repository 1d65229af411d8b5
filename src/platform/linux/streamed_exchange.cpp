#include "platform/linux/streamed_exchange.h"

#include "platform/linux/http_response.h"
#include "platform/linux/request_body.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace qorn::platform {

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

void StreamedExchange::follow(GSocket* socket)
{
    std::lock_guard const held(m_lock);
    // A copy of our own, since libsoup may close its own at any time and the number go to another file.
    forget_socket();
    m_socket = fcntl(g_socket_get_fd(socket), F_DUPFD_CLOEXEC, 0);
    if (m_stopped && m_socket >= 0)
        shutdown(m_socket, SHUT_RDWR);
}

void StreamedExchange::forget_socket()
{
    if (m_socket >= 0)
        close(m_socket);
    m_socket = -1;
}

}
