/*
 * Builds the settings from the embedded config and decides which addresses belong to the service.
 * The order in load_settings matters: hosts come first, then a development build's overrides, and
 * last the update endpoint, which is put together from the hosts and the port.
 */
#include "runtime/settings.h"

#include "runtime/resources.h"

#include <fmt/core.h>

#include <cstdlib>

namespace qorn::runtime {

namespace {

// Replaces one occurrence at most; text without the placeholder stays as it is.
void replace_first(std::string& text, std::string_view placeholder, std::string_view value)
{
    if (auto const at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
}

}

Settings load_settings()
{
    auto const config = json_resource("config/app.json");
    Settings settings{
        .name = config.at("name"),
        .version = config.at("version"),
        .identifier = config.at("identifier"),
        .description = config.at("description"),
        .package_name = config.at("package"),
        .link_scheme = config.at("deep-link").at("desktop").at("schemes").at(0),
        .service_domain = config.at("service").at("domain"),
        .service_app_host = config.at("service").at("appHost"),
        .update_key = config.at("updater").at("pubkey"),
    };
#if QORN_DEVELOPMENT
    // Text that does not start with a number parses to 0, which means no port.
    if (auto const* port = std::getenv("QORN_STANDIN_PORT"))
        settings.service_port = static_cast<uint16_t>(std::strtoul(port, nullptr, 10));
    if (auto const* key = std::getenv("QORN_UPDATE_KEY"))
        settings.update_key = key;
#endif
    // Only the first endpoint counts. An empty list leaves update_endpoint empty.
    if (auto const& endpoints = config.at("updater").at("endpoints"); !endpoints.empty())
        settings.update_endpoint = with_service_hosts(settings, endpoints.front());
    return settings;
}

std::string with_service_hosts(Settings const& settings, std::string text)
{
    auto const port = settings.service_port == 0 ? "" : fmt::format(":{}", settings.service_port);
    replace_first(text, "{{app_host}}", settings.service_app_host + port);
    replace_first(text, "{{domain}}", settings.service_domain + port);
    return text;
}

// Hosts must match in full, so other subdomains fail. With service_port 0 the url may have no port
// set; with 8443 it must have exactly that one.
bool is_service_url(Settings const& settings, platform::Url const& url)
{
    // Another port of the same name can be another program's, and credentials would go with the token.
    return url.scheme == "https" && (url.host == settings.service_app_host || url.host == settings.service_domain)
        && url.port == (settings.service_port == 0 ? std::nullopt : std::optional(settings.service_port))
        && !url.has_credentials;
}

}
