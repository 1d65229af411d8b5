/*
 * Turns typed text into a parsed web address and decides which addresses a tab may load.
 * normalize_agent_url asks for http or https on top of is_allowed_navigation, which alone also
 * lets about, blob and data through.
 */
#include "browser/addresses.h"

#include "base/text.h"

#include <fmt/core.h>

namespace qorn::browser {

namespace {

bool is_web(platform::Url const& url)
{
    return url.scheme == "http" || url.scheme == "https";
}

}

Result<platform::Url> normalize_agent_url(platform::UrlParser const& urls, std::string_view input)
{
    auto const text = trim(input);
    auto url = urls.parse(fmt::format("{}{}", text.find("://") == std::string_view::npos ? "https://" : "", text));
    if (!url)
        return failure(fmt::format("Неверный адрес: {}", input));
    if (!is_web(*url) || !is_allowed_navigation(*url))
        return failure("Открывать можно только адреса http и https");
    return url;
}

bool is_allowed_navigation(platform::Url const& url)
{
    // Some engines serve an application's own pages from names below "localhost".
    if (is_web(url))
        return !plain_host(url.host).ends_with(".localhost");
    return url.scheme == "about" || url.scheme == "blob" || url.scheme == "data";
}

std::string host_of(platform::UrlParser const& urls, std::string_view address)
{
    auto const url = urls.parse(address);
    return url ? url->host : "";
}

std::string plain_host(std::string_view host)
{
    // For an empty host or one of dots alone, npos + 1 wraps to 0 and the result is empty.
    return ascii_lower(host.substr(0, host.find_last_not_of('.') + 1));
}

}
