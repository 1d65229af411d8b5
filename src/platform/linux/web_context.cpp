/*
 * Sets up a WebKit context on disk or in memory, makes views in it and answers requests for the
 * application's own scheme. A request arrives in a plain C callback, which finds its
 * `EngineContext` through data set on the WebKit object and spawns a task. The task parses the
 * request, notes which enrolled view sent it, waits for `serve` and sends the response. The list
 * of enrolled views also tells which view is the oldest.
 */
#include "platform/linux/web_context.h"

#include "platform/linux/scheme_request.h"
#include "platform/linux/web_view.h"

#include <algorithm>

namespace qorn::platform {

namespace {

constexpr auto owner_key = "owner";

Ref<WebKitWebsiteDataManager> create_data_manager(WebContextOptions const& options)
{
    // Without a data folder nothing is kept on disk, even if a cache folder is given.
    if (options.data_folder.empty())
        return Ref<WebKitWebsiteDataManager>(webkit_website_data_manager_new_ephemeral());

    auto const& cache_folder = options.cache_folder.empty() ? options.data_folder : options.cache_folder;
    Ref<WebKitWebsiteDataManager> manager(webkit_website_data_manager_new(
        "base-data-directory", options.data_folder.c_str(), "base-cache-directory", cache_folder.c_str(), nullptr));
    // A data directory alone does not make cookies last; without this they stay in memory.
    webkit_cookie_manager_set_persistent_storage(webkit_website_data_manager_get_cookie_manager(manager.get()),
        (options.data_folder / "cookies.sqlite").c_str(), WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
    return manager;
}

}

// `options` is already moved from when the data manager is made, so that reads `m_options`, which
// must stay declared before `m_context`.
EngineContext::EngineContext(UrlParser const& urls, WebContextOptions options)
    : m_urls(urls)
    , m_options(std::move(options))
    , m_context(webkit_web_context_new_with_website_data_manager(create_data_manager(m_options).get()))
{
    // The engine accepts this only before its first web process, so before any view exists.
    webkit_web_context_set_sandbox_enabled(handle(), TRUE);
    // Left alone, the engine saves whatever a page offers into the user's folder, unasked.
    keep(connect(handle(), "download-started", [](WebKitDownload* download) { webkit_download_cancel(download); }));
    if (!scheme().empty())
        serve_scheme();
}

std::unique_ptr<WebView> EngineContext::create_view(WebViewOptions options)
{
    return std::make_unique<EngineView>(*this, std::move(options));
}

WebKitWebView* EngineContext::oldest_view() const
{
    return m_views.empty() ? nullptr : m_views.front()->handle();
}

Subscription EngineContext::enrol(EngineView& view)
{
    // Added at the end, so the front is the oldest: once A of A, B, C leaves, `oldest_view` gives
    // B.
    m_views.push_back(&view);
    // Holds bare pointers to the context and the view, so it must end before either is gone.
    return Subscription([this, &view] { std::erase(m_views, &view); });
}

void EngineContext::serve_scheme()
{
    auto* const security = webkit_web_context_get_security_manager(handle());
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme().c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme().c_str());

    // A scheme cannot be unregistered and the engine's context may outlive us, so the handler looks its owner up.
    g_object_set_data(G_OBJECT(handle()), owner_key, this);
    keep(Subscription([this] { g_object_set_data(G_OBJECT(handle()), owner_key, nullptr); }));
    // The task can outlast this callback, hence its own reference to the request. Once the owner
    // is cleared, a request starts no task.
    auto const requested = +[](WebKitURISchemeRequest* request, gpointer context) {
        if (auto* const self = static_cast<EngineContext*>(g_object_get_data(G_OBJECT(context), owner_key)))
            self->m_tasks.spawn(self->answer(retain(request)));
    };
    webkit_web_context_register_uri_scheme(handle(), scheme().c_str(), requested, handle(), nullptr);
}

Task<> EngineContext::answer(Ref<WebKitURISchemeRequest> raw)
{
    auto request = read_scheme_request(raw.get(), m_urls);
    if (!request) {
        send_scheme_response(raw.get(), {.status = SOUP_STATUS_BAD_REQUEST});
        co_return;
    }
    auto const view =
        std::ranges::find(m_views, webkit_uri_scheme_request_get_web_view(raw.get()), &EngineView::handle);
    // Null when the request comes from no enrolled view.
    request->view = view == m_views.end() ? nullptr : *view;

    auto response = co_await m_options.serve(std::move(*request));
    send_scheme_response(raw.get(), std::move(response));
}

}
