#pragma once

#include "platform/linux/http_client.h"
#include "platform/web.h"

namespace qorn::platform {

// Only a development build honours these.
struct EngineDevelopment {
    TrustedCertificate stand_in;
    // The browser name under which WebDriver may drive the context that has a scheme; empty for no automation.
    std::string automation_name;
};

// A card that the engine could draw with, rather than OpenGL emulated in software.
bool has_graphics_device();

// Configures the engine for this machine when made, so before any context.
class WebKitEngine final : public WebEngine {
public:
    WebKitEngine(UrlParser const&, EngineDevelopment);

    std::unique_ptr<WebContext> create_context(WebContextOptions) override;

private:
    UrlParser const& m_urls;
    EngineDevelopment m_development;
};

}
