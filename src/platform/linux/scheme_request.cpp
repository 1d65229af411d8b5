/*
 * Translates between WebKit's requests for a custom scheme and the program's own request and
 * response types. Method, address and headers are read at once, while the body waits for a
 * callback that holds a reference to the request. A response gives its bytes to the engine without
 * copying them and finishes the request.
 */
#include "platform/linux/scheme_request.h"

#include "platform/linux/glib.h"

#include <array>

namespace qorn::platform {

namespace {

Headers read_headers(WebKitURISchemeRequest* request)
{
    Headers headers;
    auto const add = +[](char const* name, char const* value, gpointer list) {
        static_cast<Headers*>(list)->emplace_back(name, value);
    };
    // A request without headers gives an empty list.
    if (auto* const raw = webkit_uri_scheme_request_get_http_headers(request))
        soup_message_headers_foreach(raw, add, &headers);
    return headers;
}

// The body is already in this process's memory, so reading it does not wait.
Result<Bytes> read_body(WebKitURISchemeRequest* request)
{
    Bytes body;
    Ref<GInputStream> const stream(webkit_uri_scheme_request_get_http_body(request));
    // No stream means no body, which is an empty result and not a failure.
    if (!stream)
        return body;
    std::array<char, size_t{64} * 1024> buffer;
    GlibError error;
    gssize count = 0;
    // The loop ends on 0 at the end of the body and on -1 for a failure; `error` tells them apart.
    while ((count = g_input_stream_read(stream.get(), buffer.data(), buffer.size(), nullptr, error.out())) > 0)
        body.data.append(buffer.data(), count);
    if (error)
        return failure(error.message());
    return body;
}

Ref<GInputStream> stream_of(Bytes body)
{
    // `GBytes` only points at the data, so the body moves to the heap and is deleted when the last
    // reference to the bytes goes, which may be long after this returns.
    auto* const kept = new Bytes(std::move(body));
    auto const release = +[](gpointer data) { delete static_cast<Bytes*>(data); };
    Handle<GBytes, g_bytes_unref> const bytes(
        g_bytes_new_with_free_func(kept->data.data(), kept->data.size(), release, kept));
    return Ref<GInputStream>(g_memory_input_stream_new_from_bytes(bytes.get()));
}

}

// Fails only if the address cannot be parsed.
Result<SchemeRequest> read_scheme_request(WebKitURISchemeRequest* request, UrlParser const& urls)
{
    auto url = urls.parse(webkit_uri_scheme_request_get_uri(request));
    if (!url)
        return failure(url.error());
    return SchemeRequest{
        .method = text_or_empty(webkit_uri_scheme_request_get_http_method(request)),
        .url = std::move(*url),
        .headers = read_headers(request),
        .read_body = [kept = std::shared_ptr(retain(request))] { return read_body(kept.get()); },
    };
}

void send_scheme_response(WebKitURISchemeRequest* request, SchemeResponse response)
{
    // Taken before the body is moved away, which would leave nothing to measure.
    auto const size = std::ssize(response.body.data);
    Ref<WebKitURISchemeResponse> const raw(
        webkit_uri_scheme_response_new(stream_of(std::move(response.body)).get(), size));
    webkit_uri_scheme_response_set_status(raw.get(), response.status, nullptr);
    if (auto const type = find_header(response.headers, "Content-Type"))
        webkit_uri_scheme_response_set_content_type(raw.get(), std::string(*type).c_str());

    auto* const headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    for (auto const& [name, value] : response.headers)
        soup_message_headers_append(headers, name.c_str(), value.c_str());
    // The response takes over the headers, so they are not released here.
    webkit_uri_scheme_response_set_http_headers(raw.get(), headers);
    webkit_uri_scheme_request_finish_with_response(request, raw.get());
}

}
