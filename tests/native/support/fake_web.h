#pragma once

#include "platform/web.h"

#include <memory>
#include <string>
#include <vector>

namespace qorn::test {

class FakeWebContext;

// Loads nothing: a load shows its address at once, and scripts are only written down.
class FakeWebView final : public platform::WebView {
public:
    FakeWebView(FakeWebContext& owner, platform::WebViewOptions given)
        : context(owner)
        , options(std::move(given))
    {
    }

    void load(std::string const& url) override
    {
        loads.push_back(url);
        shown_url = url;
        document_changed.emit();
    }
    std::string document_url() const override { return shown_url; }
    void run_script(std::string const& script) override { scripts.push_back(script); }

    FakeWebContext& context;
    platform::WebViewOptions options;
    std::string shown_url;
    std::vector<std::string> loads;
    std::vector<std::string> scripts;
};

class FakeWebContext final : public platform::WebContext {
public:
    explicit FakeWebContext(platform::WebContextOptions given)
        : options(std::move(given))
    {
    }

    std::unique_ptr<platform::WebView> create_view(platform::WebViewOptions view_options) override
    {
        return std::make_unique<FakeWebView>(*this, std::move(view_options));
    }

    platform::WebContextOptions options;
};

class FakeWebEngine final : public platform::WebEngine {
public:
    std::unique_ptr<platform::WebContext> create_context(platform::WebContextOptions options) override
    {
        return std::make_unique<FakeWebContext>(std::move(options));
    }
};

inline FakeWebView& fake(platform::WebView& view)
{
    return dynamic_cast<FakeWebView&>(view);
}

}
