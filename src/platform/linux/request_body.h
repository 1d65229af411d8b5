#pragma once

#include "platform/http.h"
#include "platform/linux/glib.h"

#include <gio/gio.h>

#include <optional>

namespace qorn::platform {

// Offers a streamed body as a GIO stream and holds it to its announced size. The stream may outlive this object, but
// then only fails: the body's source is never called again.
class RequestBodyStream {
public:
    explicit RequestBodyStream(StreamedBody const&);
    RequestBodyStream(RequestBodyStream const&) = delete;
    RequestBodyStream& operator=(RequestBodyStream const&) = delete;
    ~RequestBodyStream();

    GInputStream* stream() const { return m_stream.get(); }
    // Why the stream failed, if it did.
    std::optional<HttpError> const& error() const { return m_error; }

private:
    static GType stream_type();
    static gssize read_stream(GInputStream*, void* buffer, gsize size, GCancellable*, GError**);

    HttpResult<size_t> pull(std::span<char>);

    StreamedBody const& m_body;
    uint64_t m_remaining;
    std::optional<HttpError> m_error;
    Ref<GInputStream> m_stream;
};

}
