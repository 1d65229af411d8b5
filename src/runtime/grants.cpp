/*
 * Turns config/grants.json into the tables that decide which windows may call which commands, and
 * which addresses and paths those may use. load_grants fills in the service's hosts and the user's
 * folders, so the later checks only read Grants: is_granted decides on a call, is_in_scope and
 * check_url on an address.
 */
#include "runtime/grants.h"

#include "base/text.h"
#include "runtime/resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace qorn::runtime {

namespace {

constexpr std::string_view service_prefix = "plugin:";

UrlScope read_url_scope(UrlScope patterns, Settings const& settings)
{
    for (auto& pattern : patterns)
        pattern = with_service_hosts(settings, pattern);
    return patterns;
}

std::vector<PathPattern> read_path_scope(std::vector<std::string> const& texts, platform::Folders const& folders)
{
    std::map<std::string_view, Path> const variables{
        {"$APPCACHE", folders.cache},
        {"$APPCONFIG", folders.config},
        {"$APPDATA", folders.data},
        {"$APPLOCALDATA", folders.data},
        {"$APPLOG", folders.log},
        {"$HOME", folders.home},
        {"$KEYRINGS", folders.keyrings},
        {"$TEMP", folders.temporary},
    };
    std::vector<PathPattern> patterns;
    for (auto const& text : texts) {
        auto const names = split(text, '/');
        // Each text must begin with one of the variables above. For anything else at() throws, so
        // a mistake in the table stops the loading.
        PathPattern pattern{.base = variables.at(names.front())};
        auto name = names.begin() + 1;
        // The first name with a star ends the base. What follows it is matched as a wildcard, even
        // a name without a star.
        for (; name != names.end() && name->find('*') == std::string_view::npos; ++name)
            pattern.base /= *name;
        pattern.wildcards.assign(name, names.end());
        patterns.push_back(std::move(pattern));
    }
    return patterns;
}

}

Grants load_grants(Settings const& settings, platform::Folders const& folders)
{
    auto const config = json_resource("config/grants.json");
    auto const& scopes = config.at("scopes");
    Grants grants{
        .windows = config.at("windows"),
        .http = read_url_scope(scopes.at("http"), settings),
        .open_url = read_url_scope(scopes.at("open_url"), settings),
        .open_path = read_path_scope(scopes.at("open_path"), folders),
        .fs = read_path_scope(scopes.at("fs"), folders),
        .denied_paths = read_path_scope(scopes.at("denied_paths"), folders),
        .stores = scopes.at("store"),
    };
    // The service "fs" with the name "stat" becomes "plugin:fs|stat", the form in which the
    // services register their commands.
    for (auto const& service : config.at("commands").items()) {
        for (auto const& name : service.value())
            grants.commands.insert(fmt::format("{}{}|{}", service_prefix, service.key(), name.get<std::string>()));
    }
    return grants;
}

bool is_granted(Grants const& grants, std::string_view label, std::string_view command)
{
    // An empty list of windows grants nothing, since any_of over no patterns is false.
    return std::ranges::any_of(grants.windows, [&](auto const& pattern) { return matches_wildcard(pattern, label); })
        && (!command.starts_with(service_prefix) || grants.commands.contains(command));
}

bool is_in_scope(UrlScope const& scope, platform::Url const& url)
{
    return std::ranges::any_of(scope, [&](auto const& pattern) { return matches_url(pattern, url); });
}

Result<platform::Url> check_url(UrlScope const& scope, platform::UrlParser const& parser, std::string_view address)
{
    auto url = parser.parse(address);
    if (!url)
        return failure("url not allowed: it is not a valid address");
    // Without the rest, which may hold a secret: pages log their errors.
    if (!is_in_scope(scope, *url))
        return failure(fmt::format("url not allowed: {}://{}", url->scheme, url->host));
    return url;
}

}
