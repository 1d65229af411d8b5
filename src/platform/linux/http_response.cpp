#include "platform/linux/http_response.h"

#include "base/future.h"

#include <array>
#include <utility>

namespace qorn::platform {
namespace {

constexpr size_t tls_record_size = size_t{16} * 1024;
constexpr size_t full_piece_size = size_t{256} * 1024;

using Source = Handle<GSource, g_source_unref>;

// Waits for a source that was made for a pollable stream.
Task<> wait_for(Source source)
{
    auto const wake = +[](GObject*, gpointer resolve) -> gboolean {
        (*static_cast<Future<bool>::Resolver*>(resolve))(true);
        return G_SOURCE_REMOVE;
    };
    Future<bool> fired;
    auto resolve = fired.resolver();
    g_source_set_callback(source.get(), G_SOURCE_FUNC(wake), &resolve, nullptr);
    g_source_attach(source.get(), nullptr);
    Handle<GSource, g_source_destroy> const attached(source.get());
    co_await fired;
}

Task<> wait_until_readable(GInputStream* stream)
{
    return wait_for(Source(g_pollable_input_stream_create_source(G_POLLABLE_INPUT_STREAM(stream), nullptr)));
}

Task<> wait_until_idle(GInputStream* stream)
{
    Source const idle(g_idle_source_new());
    Source source(g_pollable_source_new_full(stream, idle.get(), nullptr));
    g_source_set_priority(source.get(), G_PRIORITY_DEFAULT_IDLE);
    return wait_for(std::move(source));
}

int status_of(SoupMessage* message)
{
    return static_cast<int>(soup_message_get_status(message));
}

Headers headers_of(SoupMessage* message)
{
    Headers headers;
    auto const add = +[](char const* name, char const* value, gpointer into) {
        static_cast<Headers*>(into)->emplace_back(name, value);
    };
    soup_message_headers_foreach(soup_message_get_response_headers(message), add, &headers);
    return headers;
}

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

WholeHttpResponse::WholeHttpResponse(SoupMessage* message, Bytes body, std::optional<HttpError> cut)
    : m_status(status_of(message))
    , m_headers(headers_of(message))
    , m_body(std::move(body))
    , m_cut(std::move(cut))
{
}

WholeHttpResponse::WholeHttpResponse(int status, Headers headers, Bytes body, std::optional<HttpError> cut)
    : m_status(status)
    , m_headers(std::move(headers))
    , m_body(std::move(body))
    , m_cut(std::move(cut))
{
}

Task<HttpResult<Bytes>> WholeHttpResponse::read()
{
    if (m_cut && m_body.data.empty())
        co_return tl::unexpected(*m_cut);
    co_return std::exchange(m_body, {});
}

SoupHttpResponse::SoupHttpResponse(SoupMessage* message, Ref<GInputStream> body)
    : m_status(status_of(message))
    , m_headers(headers_of(message))
    , m_body(std::move(body))
{
}

Task<HttpResult<Bytes>> SoupHttpResponse::read()
{
    // A body that arrives faster than we take it must not keep the windows from being drawn.
    if (m_is_flooding)
        co_await wait_until_idle(m_body.get());

    Bytes piece;
    for (append_arrived(piece.data); piece.data.empty(); append_arrived(piece.data)) {
        if (m_end)
            co_return *m_end;
        co_await wait_until_readable(m_body.get());
    }
    m_is_flooding = piece.data.size() >= full_piece_size;
    co_return piece;
}

// Takes all that is there, since a turn of the main loop for every TLS record would slow a large download.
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
        if (count > 0)
            piece.append(buffer.data(), count);
        else if (count < 0)
            m_end.emplace(tl::unexpected(describe_http_error(error)));
        else
            m_end.emplace();
    }
}

}
