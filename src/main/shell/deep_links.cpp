#include "main/shell/deep_links.h"

#include "main/session/auth_callback.h"
#include "main/shell/main_window.h"

#include <algorithm>

namespace qorn {

namespace {

// Browsers hand the link over as qorn://auth, qorn:///auth or qorn:auth.
bool is_auth_link(platform::Url const& url)
{
    if (!url.host.empty())
        return url.host == "auth";
    return url.path.substr(std::min(url.path.find_first_not_of('/'), url.path.size())) == "auth";
}

}

void handle_deep_link(App& app, std::string_view link)
{
    auto const url = app.platform.urls.parse(link);
    if (!url || url->scheme != app.runtime.settings().link_scheme)
        return;
    show_main_window(app);
    if (is_auth_link(*url))
        emit_auth_callback(app, url->text);
}

}
