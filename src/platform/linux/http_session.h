#pragma once

#include "platform/http.h"
#include "platform/linux/glib.h"

#include <libsoup/soup.h>

#include <memory>
#include <string>
#include <vector>

// What the HTTP client's two ways of sending share: the session they go through, and the message a request becomes.
namespace qorn::platform {

using Sent = HttpResult<std::unique_ptr<HttpResponse>>;

tl::unexpected<HttpError> invalid_request(std::string text);

// What every session of the client is made with. Only references and copies, so that a thread may hold it.
struct SessionSettings {
    std::string user_agent;
    // How long a streamed upload may neither send nor receive a byte while its body goes out.
    unsigned idle_seconds = 300;
#if QORN_DEVELOPMENT
    std::shared_ptr<GTlsCertificate> trusted_certificate;
    std::vector<std::string> trusted_hosts;
#endif
};

Ref<SoupSession> new_session(SessionSettings const&);

// Holds on to the message's trust in the stand-in's certificate.
Subscription trust_for(SessionSettings const&, SoupMessage*, Url const&);

// With redirects left to the caller. A method or header that would change what is sent is refused.
HttpResult<Ref<SoupMessage>> create_message(HttpRequest const&);

}
