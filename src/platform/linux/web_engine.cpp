#include "platform/linux/web_engine.h"

#include "base/log.h"
#include "platform/linux/web_context.h"

#include <filesystem>

namespace qorn::platform {

namespace {

// Set before the engine starts, which reads them in this process and hands them to the processes it starts.
void configure_engine()
{
    // The collector of the web processes sometimes stops making full collections for good after the first two, and the
    // young ones that go on keep whatever lives at their moment: a long chat then grows by most of a megabyte an answer
    // and never gets it back. A page of ours holds some 20 to 30 MB of script objects, which a full collection goes
    // through in about 10 ms, so every collection is a full one. The agent's tabs, whose processes start alike, pay for
    // it with longer collections on pages of heavy script.
    g_setenv("JSC_useGenerationalGC", "false", TRUE);
    // Without a graphics device, the DMA-BUF renderer, which would take the pages' frames as shared buffers, starts a
    // software OpenGL in this process: some 150 ms of every start, for views that are painted without OpenGL anyway.
    if (!has_graphics_device())
        g_setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", TRUE);
}

#if QORN_DEVELOPMENT
void trust(EngineContext& context, TrustedCertificate const& stand_in)
{
    if (stand_in.file.empty())
        return;
    GlibError error;
    Ref<GTlsCertificate> const certificate(g_tls_certificate_new_from_file(stand_in.file.c_str(), error.out()));
    if (!certificate)
        return log("web", "{}", error.message());
    for (auto const& host : stand_in.hosts)
        webkit_web_context_allow_tls_certificate_for_host(context.handle(), certificate.get(), host.c_str());
}

void allow_automation(EngineContext& context, std::string const& name)
{
    webkit_web_context_set_automation_allowed(context.handle(), TRUE);
    auto const view_request = std::make_shared<Subscription>();
    context.keep(connect(
        context.handle(), "automation-started", [&context, name, view_request](WebKitAutomationSession* session) {
            Handle<WebKitApplicationInfo, webkit_application_info_unref> const info(webkit_application_info_new());
            webkit_application_info_set_name(info.get(), name.c_str());
            webkit_automation_session_set_application_info(session, info.get());
            *view_request = connect(session, "create-web-view", [&context] { return context.oldest_view(); });
        }));
}
#endif

}

bool has_graphics_device()
{
    std::error_code error;
    return std::filesystem::exists("/dev/dri", error) || std::filesystem::exists("/dev/nvidiactl", error);
}

WebKitEngine::WebKitEngine(UrlParser const& urls, EngineDevelopment development)
    : m_urls(urls)
    , m_development(std::move(development))
{
    configure_engine();
}

std::unique_ptr<WebContext> WebKitEngine::create_context(WebContextOptions options)
{
    auto context = std::make_unique<EngineContext>(m_urls, std::move(options));
#if QORN_DEVELOPMENT
    trust(*context, m_development.stand_in);
    if (!m_development.automation_name.empty() && !context->scheme().empty())
        allow_automation(*context, m_development.automation_name);
#endif
    return context;
}

}
