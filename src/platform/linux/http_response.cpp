#include "platform/linux/http_response.h"

#include "platform/linux/async.h"

#include <array>

namespace qorn::platform {
namespace {

constexpr size_t tls_record_size = size_t{16} * 1024;
constexpr size_t full_piece_size = size_t{256} * 1024;

}

HttpError describe_http_error(GlibError const& error)
{
    using enum HttpError::Kind;
    if (error.is(G_IO_ERROR, G_IO_ERROR_TIMED_OUT))
        return {Timeout, "connection timed out"};
    if (error.is(G_TLS_ERROR, G_TLS_ERROR_BAD_CERTIFICATE))
        return {Connection, "connection failed: untrusted certificate"};
    if (error.is(G_IO_ERROR, G_IO_ERROR_CONNECTION_REFUSED))
        return {Connection, "connection refused"};
    if (error.is(G_RESOLVER_ERROR, G_RESOLVER_ERROR_NOT_FOUND)
        || error.is(G_RESOLVER_ERROR, G_RESOLVER_ERROR_TEMPORARY_FAILURE))
        return {Connection, "connection failed: dns error"};
    return {Connection, "connection closed or failed"};
}

SoupHttpResponse::SoupHttpResponse(SoupMessage* message, Ref<GInputStream> body)
    : m_status(static_cast<int>(soup_message_get_status(message)))
    , m_body(std::move(body))
{
    auto const add = +[](char const* name, char const* value, gpointer headers) {
        static_cast<Headers*>(headers)->emplace_back(name, value);
    };
    soup_message_headers_foreach(soup_message_get_response_headers(message), add, &m_headers);
}

Task<HttpResult<Bytes>> SoupHttpResponse::read()
{
    if (m_end)
        co_return *m_end;

    AsyncCall call;
    g_input_stream_read_bytes_async(
        m_body.get(), tls_record_size, m_priority, call.cancellable(), AsyncCall::ready, call.data());
    auto const result = co_await call.result();
    GlibError error;
    Handle<GBytes, g_bytes_unref> const first(
        g_input_stream_read_bytes_finish(m_body.get(), result.get(), error.out()));
    if (!first)
        co_return m_end.emplace(tl::unexpected(describe_http_error(error)));
    gsize size = 0;
    auto const* const data = static_cast<char const*>(g_bytes_get_data(first.get(), &size));
    if (size == 0)
        co_return m_end.emplace();

    Bytes piece{std::string(data, size)};
    append_arrived(piece.data);
    // A body that arrives faster than we take it must not keep the windows from being drawn.
    m_priority = piece.data.size() >= full_piece_size ? G_PRIORITY_DEFAULT_IDLE : G_PRIORITY_DEFAULT;
    co_return piece;
}

// Takes what is there already, since a turn of the main loop for every TLS record would slow a large download.
void SoupHttpResponse::append_arrived(std::string& piece)
{
    auto* const body = G_POLLABLE_INPUT_STREAM(m_body.get());
    std::array<char, tls_record_size> buffer;
    while (!m_end && piece.size() < full_piece_size) {
        GlibError error;
        auto const count =
            g_pollable_input_stream_read_nonblocking(body, buffer.data(), buffer.size(), nullptr, error.out());
        if (error.is(G_IO_ERROR, G_IO_ERROR_WOULD_BLOCK))
            return;
        if (count < 0)
            m_end.emplace(tl::unexpected(describe_http_error(error)));
        else if (count == 0)
            m_end.emplace();
        else
            piece.append(buffer.data(), count);
    }
}

}
