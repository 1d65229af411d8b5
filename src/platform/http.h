#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "base/task.h"
#include "platform/headers.h"
#include "platform/interface.h"
#include "platform/url.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>

namespace qorn::platform {

struct HttpError {
    enum class Kind {
        Invalid,    // a line break in a header, a body of the wrong length, too many redirects
        Refused,    // `may_follow` said no
        Connection, // no answer, an untrusted certificate, a cut
        Timeout,
        Body, // the body's source failed; `text` is its error
    };

    Kind kind;
    std::string text; // English, and free of secrets
};

template<typename T>
using HttpResult = Result<T, HttpError>;

// A request body that is pulled while it is sent, on a thread of the client's own. Its response comes whole.
struct StreamedBody {
    uint64_t size = 0;
    // Fills the buffer and answers how much it holds, 0 at the end. The thread holds a copy of it for a moment after
    // the task is gone, so it must own what it touches, and reach the main thread through `EventLoop::post`; what it
    // posts there comes before the response. The client ends the thread before it goes itself.
    std::function<Result<size_t>(std::span<char>)> read;
};

struct HttpRequest {
    std::string method = "GET";
    Url url;
    Headers headers;
    std::variant<Bytes, StreamedBody> body;
    // With 0 a redirect is the response. "Authorization" is dropped when the scheme, host or port changes.
    unsigned max_redirects = 10;
    // Asked for every redirect. Unset allows all.
    std::function<bool(Url const&)> may_follow;
};

// Destroying it closes the connection; a task that is reading must go first.
class HttpResponse : public Interface {
public:
    virtual int status() const = 0;
    virtual Headers const& headers() const = 0;
    // The next piece of the body as soon as there is one; empty at the end. A body cut short is an error.
    virtual Task<HttpResult<Bytes>> read() = 0;
};

// Keeps no cookies. Cancelling the task cancels the request.
class HttpClient : public Interface {
public:
    virtual Task<HttpResult<std::unique_ptr<HttpResponse>>> send(HttpRequest) = 0;
};

}
