#include "main/shell/navigation.h"

namespace qorn {

namespace {

using platform::Url;

// What a frame of the page may show besides the web.
bool is_own_url(Url const& url)
{
    return url.scheme == runtime::app_scheme || url.scheme == "blob" || url.scheme == "data" || url.scheme == "about";
}

// The top frame holds the page and its bridge. A document made by the page, a blob of its own origin too, would stand
// in its place without either.
bool is_app_page(Url const& url)
{
    return url.scheme == runtime::app_scheme && url.host == runtime::app_host;
}

bool is_web_url(Url const& url)
{
    return url.scheme == "https" || url.scheme == "http";
}

}

void install_app_window_hooks(App& app, runtime::PageWindow& window, std::string const& page_path)
{
    auto& view = *window.view;

    // Frames may show the web, and this hook cannot tell them from the page. The next one can.
    view.may_navigate = [&app](Url const& url) {
        if (is_own_url(url) || is_web_url(url))
            return true;
        open_external_url(app, url);
        return false;
    };
    window.subscriptions.push_back(view.load_started.connect([&app, &view, page_path](Url const& url) {
        if (is_app_page(url))
            return;
        open_external_url(app, url);
        view.load(runtime::app_local_url(page_path));
    }));
    window.subscriptions.push_back(
        view.new_window_requested.connect([&app](Url const& url) { open_external_url(app, url); }));
}

void open_external_url(App& app, Url const& url)
{
    if (is_web_url(url) || url.scheme == "mailto" || url.scheme == "tel")
        app.platform.opener.open_url(url);
}

}
