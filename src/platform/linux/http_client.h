#pragma once

#include "base/file.h"
#include "platform/http.h"

#include <memory>
#include <string>
#include <vector>

namespace qorn::platform {

// The stand-in's certificate and the hosts that it may speak for. Only a development build honours it.
struct TrustedCertificate {
    Path file;
    std::vector<std::string> hosts;
};

class SoupHttpClient final : public HttpClient {
public:
    // An upload that neither sends nor receives a byte for `idle_seconds` before its body is all written fails. Then it
    // waits for the reply as long as the connection lives. Nothing else has a time-out.
    SoupHttpClient(
        UrlParser const&, std::string const& user_agent, TrustedCertificate = {}, unsigned idle_seconds = 300);
    ~SoupHttpClient() override;

    Task<HttpResult<std::unique_ptr<HttpResponse>>> send(HttpRequest) override;

private:
    struct Session;

    UrlParser const& m_urls;
    // Shared only so that a request can tell that it has outlived the client.
    std::shared_ptr<Session> m_session;
};

}
