#pragma once

#include "platform/http.h"
#include "platform/linux/glib.h"

#include <libsoup/soup.h>

#include <optional>

namespace qorn::platform {

// GLib's own messages are translated and may quote the address.
HttpError describe_http_error(GlibError const&);

// A response that came whole, read off the main thread: all that arrived, then its end or how it broke off.
class WholeHttpResponse final : public HttpResponse {
public:
    WholeHttpResponse(SoupMessage*, Bytes body, std::optional<HttpError> cut);
    WholeHttpResponse(int status, Headers, Bytes body, std::optional<HttpError> cut);

    int status() const override { return m_status; }
    Headers const& headers() const override { return m_headers; }
    Task<HttpResult<Bytes>> read() override;

private:
    int m_status;
    Headers m_headers;
    Bytes m_body; // until it is read
    std::optional<HttpError> m_cut;
};

// libsoup 3.2 cannot tell a chunked body that is cut exactly between two chunks from a whole one.
class SoupHttpResponse final : public HttpResponse {
public:
    SoupHttpResponse(SoupMessage*, Ref<GInputStream> body);

    int status() const override { return m_status; }
    Headers const& headers() const override { return m_headers; }
    Task<HttpResult<Bytes>> read() override;

private:
    void append_arrived(std::string& piece);

    int m_status;
    Headers m_headers;
    Ref<GInputStream> m_body;
    bool m_is_flooding = false;
    // What every further read answers: the empty piece, or the error.
    std::optional<HttpResult<Bytes>> m_end;
};

}
