/*
 * Implements a GIO input stream class whose reads are served by a C++ object. GIO calls
 * `read_stream`, which finds that object through a pointer in the stream instance and lets `pull`
 * fetch and count the bytes. The destructor clears the pointer, which is how a stream that is
 * still held elsewhere learns that its source is gone.
 */
#include "platform/linux/request_body.h"

#include <array>

namespace qorn::platform {
namespace {

struct StreamInstance {
    // Must stay first: GObject treats a pointer to the instance as a pointer to its base.
    GInputStream parent;
    RequestBodyStream* owner;
};

RequestBodyStream*& owner_of(GInputStream* stream)
{
    return reinterpret_cast<StreamInstance*>(stream)->owner;
}

}

// Only a reference to the body is kept, so the body must outlive this object.
RequestBodyStream::RequestBodyStream(StreamedBody const& body)
    : m_body(body)
    , m_remaining(body.size)
    , m_stream(G_INPUT_STREAM(g_object_new(stream_type(), nullptr)))
{
    owner_of(m_stream.get()) = this;
}

RequestBodyStream::~RequestBodyStream()
{
    owner_of(m_stream.get()) = nullptr;
}

GType RequestBodyStream::stream_type()
{
    // A type name can be registered only once in a process, hence the static.
    static GType const type = [] {
        auto const set_up_class =
            +[](gpointer type_class, gpointer) { static_cast<GInputStreamClass*>(type_class)->read_fn = read_stream; };
        return g_type_register_static_simple(G_TYPE_INPUT_STREAM, "QornRequestBody", sizeof(GInputStreamClass),
            set_up_class, sizeof(StreamInstance), nullptr, GTypeFlags{});
    }();
    return type;
}

gssize RequestBodyStream::read_stream(GInputStream* stream, void* buffer, gsize size, GCancellable*, GError** error)
{
    if (auto* const owner = owner_of(stream)) {
        auto const count = owner->pull({static_cast<char*>(buffer), size});
        if (count)
            return static_cast<gssize>(*count);
        // GIO gets a fixed text; the real reason is kept for `error`.
        owner->m_error = count.error();
    }
    g_set_error_literal(error, G_IO_ERROR, G_IO_ERROR_FAILED, "the request body failed");
    return -1;
}

HttpResult<size_t> RequestBodyStream::pull(std::span<char> buffer)
{
    auto const wrong_length = [] {
        return tl::unexpected(HttpError{HttpError::Kind::Invalid, "the body differs from its announced length"});
    };
    if (m_remaining == 0)
        return 0;

    auto const count = m_body.read(buffer);
    if (!count)
        return tl::unexpected(HttpError{HttpError::Kind::Body, count.error()});
    // With 10 bytes left, a read of 0 is an early end and one of 11 is too much; both fail.
    if (*count == 0 || *count > m_remaining)
        return wrong_length();
    m_remaining -= *count;

    // Looks past the end before the last piece leaves, or the server would take a cut body for a whole one.
    std::array<char, 1> beyond{};
    if (m_remaining == 0 && m_body.read(beyond).value_or(0) > 0)
        return wrong_length();
    return *count;
}

}
