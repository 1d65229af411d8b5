#pragma once

#include "platform/linux/caret_rest.h"
#include "platform/linux/file_drop.h"
#include "platform/linux/page_dialogs.h"
#include "platform/linux/widget.h"
#include "platform/web.h"

#include <webkit2/webkit2.h>

#include <memory>
#include <optional>

namespace qorn::platform {

class EngineContext;

class EngineView final : public WebView {
public:
    EngineView(EngineContext&, WebViewOptions);

    void load(std::string const& url) override;
    void reload() override;
    std::string url() const override { return text_or_empty(webkit_web_view_get_uri(handle())); }
    bool is_navigating() const override;
    std::string document_url() const override { return m_document_url; }
    void run_script(std::string const& script) override;
    void evaluate(std::string const& script, std::function<void(Evaluation)> done) override;
    void take_snapshot(int width, int quality, std::function<void(Result<Snapshot>)> done) override;
    void focus() override;
    void show_failure_page(std::string const& html, std::string const& url) override;

    GtkWidget* widget() const { return m_widget.get(); }
    WebKitWebView* handle() const { return WEBKIT_WEB_VIEW(widget()); }

private:
    template<typename Handler>
    void on(char const* signal, Handler);
    void listen();
    void install_bridge();
    void follow_caret();
    void load_changed(WebKitLoadEvent);
    bool follow_failure_page(WebKitLoadEvent, std::string const& address);
    void load_failed_with(char const* address, GError*);
    void report_load(std::string const& address);
    bool decide(WebKitPolicyDecision*, WebKitPolicyDecisionType);
    void report_new_window(WebKitNavigationAction*) const;
    bool may_have(WebKitPermissionRequest*) const;
    void prepare_load();
    void abandon_hung_page();
    void recover_from_crash();

    EngineContext& m_context;
    WebViewOptions m_options;
    OwnedWidget m_widget;
    std::string m_document_url;
    // What to load again after a crash: the document, or the one on its way.
    std::string m_last_url;
    std::string m_reported_url; // by `load_started`
    // From `load` until the page's process has taken it up.
    bool m_load_unheard = false;
    // The load that is going on has replaced the document.
    bool m_load_committed = false;
    // Where our own page for a failed load has got to; it is not reported as a load.
    enum class FailurePage { None, Asked, Started, Committed } m_failure_page = FailurePage::None;
    // The load that is failing was refused for its certificate.
    bool m_untrusted = false;
    std::optional<PageDialogs> m_dialogs;
    std::optional<FileDropTarget> m_drop_target;
    std::shared_ptr<CaretRest> m_caret = CaretRest::shared();
    Subscription m_reload;
    std::vector<Subscription> m_subscriptions;
};

}
