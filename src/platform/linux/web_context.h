/*
 * Declares the context that views share: they enrol in it, and reach the URL parser, the scheme
 * and the WebKit handle through it.
 */
#pragma once

#include "platform/linux/glib.h"
#include "platform/web.h"

#include <webkit2/webkit2.h>

namespace qorn::platform {

class EngineView;

class EngineContext final : public WebContext {
public:
    EngineContext(UrlParser const&, WebContextOptions);

    std::unique_ptr<WebView> create_view(WebViewOptions) override;

    WebKitWebContext* handle() const { return m_context.get(); }
    UrlParser const& urls() const { return m_urls; }
    std::string const& scheme() const { return m_options.scheme; }
    // Null when there is none.
    WebKitWebView* oldest_view() const;
    // Lists the view until the subscription ends.
    Subscription enrol(EngineView&);
    void keep(Subscription subscription) { m_subscriptions.push_back(std::move(subscription)); }

private:
    void serve_scheme();
    Task<> answer(Ref<WebKitURISchemeRequest>);

    // Not owned; it must outlive the context.
    UrlParser const& m_urls;
    WebContextOptions m_options;
    Ref<WebKitWebContext> m_context;
    std::vector<EngineView*> m_views;
    // Declared after `m_context`, so these end while the handle that they use is still held.
    std::vector<Subscription> m_subscriptions;
    // Declared last and so destroyed first, before the options and views that `answer` uses.
    TaskScope m_tasks;
};

}
