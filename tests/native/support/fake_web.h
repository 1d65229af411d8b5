#pragma once

#include "platform/web.h"
#include "platform/window.h"

#include <memory>
#include <optional>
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
    void reload() override { ++reloads; }
    std::string url() const override { return coming_url.value_or(shown_url); }
    bool is_navigating() const override { return coming_url.has_value(); }
    std::string document_url() const override { return shown_url; }
    void run_script(std::string const& script) override { scripts.push_back(script); }
    void evaluate(std::string const& script, std::function<void(Evaluation)> done) override
    {
        evaluated.push_back(script);
        if (evaluation)
            done(*evaluation);
    }
    void take_snapshot(int width, int /*quality*/, std::function<void(Result<platform::Snapshot>)> done) override
    {
        if (jpeg)
            done(jpeg->map([&](Bytes const& bytes) { return platform::Snapshot{bytes, {width, width / 2}}; }));
    }
    void focus() override { focused = true; }
    void show_failure_page(std::string const& html, std::string const& url) override
    {
        failure_page = html;
        shown_url = url;
        document_changed.emit();
    }

    FakeWebContext& context;
    platform::WebViewOptions options;
    std::string shown_url;
    std::vector<std::string> loads;
    std::vector<std::string> scripts;
    std::optional<std::string> coming_url; // of a slow load
    std::string failure_page;              // what stands in for a page that did not come
    int reloads = 0;
    bool focused = false;

    // What the page answers; without one, it hangs.
    std::optional<Evaluation> evaluation;
    std::optional<Result<Bytes>> jpeg;
    std::vector<std::string> evaluated;

    // Where it is laid over a window.
    platform::Window const* host = nullptr;
    platform::Rect area;
    bool visible = false;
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
