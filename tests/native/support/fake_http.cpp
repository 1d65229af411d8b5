/*
 * Plays the server for the application's HTTP client. send() reads the request's body to its end,
 * records both, and then waits for an outcome that the test scripts with begin_reply(), reply() or
 * fail(). A response reads its pieces from the FakeReply that the test still holds, so body and
 * request can go on side by side.
 */
#include "support/fake_http.h"

namespace qorn::test {

using namespace platform;

namespace {

class FakeResponse final : public HttpResponse {
public:
    explicit FakeResponse(FakeReply& reply)
        : m_reply(reply)
    {
    }
    // Tells the test that the client has let go of the response, whether or not it read to the
    // end.
    ~FakeResponse() override { m_reply.closed = true; }

    int status() const override { return m_reply.status; }
    Headers const& headers() const override { return m_reply.headers; }
    Task<HttpResult<Bytes>> read() override { return m_reply.pieces.next(); }

private:
    FakeReply& m_reply;
};

HttpResult<std::string> read_body(HttpRequest const& request)
{
    if (auto const* bytes = std::get_if<Bytes>(&request.body))
        return bytes->data;

    auto const& streamed = std::get<StreamedBody>(request.body);
    std::string body;
    std::vector<char> buffer(size_t{64} * 1024);
    while (true) {
        auto const count = streamed.read(buffer);
        if (!count)
            return tl::unexpected(HttpError{HttpError::Kind::Body, count.error()});
        // A read of no bytes ends the body.
        if (*count == 0)
            break;
        body.append(buffer.data(), *count);
    }
    // A body announced as 10 bytes that yields 9 fails here, before anything is recorded.
    if (body.size() != streamed.size)
        return tl::unexpected(HttpError{HttpError::Kind::Invalid, "the body is not of the announced length"});
    return body;
}

}

void FakeReply::cut()
{
    pieces.give(tl::unexpected(HttpError{HttpError::Kind::Connection, "connection reset"}));
}

Task<HttpResult<std::unique_ptr<HttpResponse>>> FakeHttp::send(HttpRequest request)
{
    // Read before the request is moved into the list. When it fails, no scripted outcome is used
    // up, so it stays for the next request.
    auto const body = read_body(request);
    if (!body)
        co_return tl::unexpected(body.error());
    sent.push_back({std::move(request), *body});

    auto const outcome = co_await m_outcomes.next();
    if (!outcome)
        co_return tl::unexpected(outcome.error());
    co_return std::make_unique<FakeResponse>(**outcome);
}

FakeReply& FakeHttp::begin_reply(int status, Headers headers)
{
    // A deque keeps references to its elements valid when more are added at the end, so the test
    // and the response can both hold this one.
    auto& reply = m_replies.emplace_back();
    reply.status = status;
    reply.headers = std::move(headers);
    m_outcomes.give(&reply);
    return reply;
}

void FakeHttp::reply(int status, std::string body, Headers headers)
{
    auto& reply = begin_reply(status, std::move(headers));
    // An empty piece already means the end, so an empty body must send none besides the one from
    // end().
    if (!body.empty())
        reply.send(std::move(body));
    reply.end();
}

void FakeHttp::fail(HttpError::Kind kind)
{
    m_outcomes.give(tl::unexpected(HttpError{kind, "the request failed"}));
}

}
