#pragma once

#include "platform/linux/file_drop.h"
#include "platform/linux/widget.h"
#include "platform/web.h"

#include <webkit2/webkit2.h>

#include <optional>

namespace qorn::platform {

class EngineContext;

class EngineView final : public WebView {
public:
    EngineView(EngineContext&, WebViewOptions);

    void load(std::string const& url) override;
    std::string document_url() const override { return m_document_url; }
    void run_script(std::string const& script) override;

    GtkWidget* widget() const { return m_widget.get(); }
    WebKitWebView* handle() const { return WEBKIT_WEB_VIEW(widget()); }

private:
    template<typename Handler>
    void on(char const* signal, Handler);
    void listen();
    void install_bridge();
    void load_changed(WebKitLoadEvent);
    bool decide(WebKitPolicyDecision*, WebKitPolicyDecisionType);
    void report_new_window(WebKitNavigationAction*) const;
    bool may_have(WebKitPermissionRequest*) const;
    void recover_from_crash();

    EngineContext& m_context;
    WebViewOptions m_options;
    OwnedWidget m_widget;
    std::string m_document_url;
    // What to load again after a crash: the document, or the one on its way.
    std::string m_last_url;
    std::optional<FileDropTarget> m_drop_target;
    Subscription m_reload;
    std::vector<Subscription> m_subscriptions;
};

}
