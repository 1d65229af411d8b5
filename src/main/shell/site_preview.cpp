/*
 * Opens a site's address in a window of its own, once the address has parsed and passed as one of
 * the service's.
 */
#include "main/shell/site_preview.h"

#include "main/shell/labels.h"
#include "main/shell/windows.h"

namespace qorn {

namespace {

// Characters outside the label set are dropped before the cut to 80, so "my.site/1" gives
// "site-mysite1".
std::string site_label(std::string_view id)
{
    std::string key(id);
    std::erase_if(key, [](char c) { return !is_label_character(c); });
    return std::string(site_label_prefix).append(key, 0, max_label_key_length);
}

}

Result<void> open_site_preview(App& app, std::string_view id, std::string_view address, std::string const& title)
{
    auto const url = app.platform.urls.parse(address);
    if (!url)
        return failure(url.error());
    if (!is_service_url(app.runtime.settings(), *url))
        return failure("Этот адрес нельзя открыть в окне");

    runtime::WindowPlan const plan{
        .label = site_label(id),
        .page = runtime::OutsidePage{*url},
        .options = {.title = title + " - предпросмотр", .size = {1280, 860}, .minimum_size = {360, 400}},
    };
    // Frees the label for the new window. The address was checked above, so a refused one leaves
    // the present window open.
    app.runtime.windows().destroy(plan.label);
    return open_fitted_window(app, plan);
}

}
