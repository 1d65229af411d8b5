#pragma once

#include "platform/http.h"
#include "support/answers.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qorn::test {

// The server's end of one response.
struct FakeReply {
    void send(std::string piece) { pieces.give(Bytes{std::move(piece)}); }
    void end() { pieces.give(Bytes{}); }
    void cut();

    int status = 200;
    platform::Headers headers;
    Answers<platform::HttpResult<Bytes>> pieces;
    bool closed = false; // by the client
};

struct SentRequest {
    platform::HttpRequest request;
    std::string body; // a streamed one too, read to its end
};

// Each request takes the next scripted outcome, and waits while there is none.
class FakeHttp final : public platform::HttpClient {
public:
    Task<platform::HttpResult<std::unique_ptr<platform::HttpResponse>>> send(platform::HttpRequest) override;

    // A response whose body the test then sends piece by piece.
    FakeReply& begin_reply(int status = 200, platform::Headers = {});
    void reply(int status, std::string body, platform::Headers = {});
    void fail(platform::HttpError::Kind = platform::HttpError::Kind::Connection);

    std::vector<SentRequest> sent;

private:
    std::deque<FakeReply> m_replies;
    Answers<platform::HttpResult<FakeReply*>> m_outcomes;
};

}
