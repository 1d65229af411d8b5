/*
 * Decides whether labels, addresses and paths fit the patterns of the grants. matches_wildcard
 * compares the text; the others cut an address or a path into parts and give it one part at a
 * time.
 */
#include "runtime/patterns.h"

#include <fmt/core.h>

#include <algorithm>

namespace qorn::runtime {

bool matches_wildcard(std::string_view pattern, std::string_view text)
{
    auto const star = pattern.find('*');
    if (star == std::string_view::npos)
        return pattern == text;
    if (!text.starts_with(pattern.substr(0, star)))
        return false;
    // Tries each possible end of the star's text, up to the end of the whole text, so "a*" also
    // matches "a".
    for (auto rest = star; rest <= text.size(); ++rest) {
        if (matches_wildcard(pattern.substr(star + 1), text.substr(rest)))
            return true;
    }
    return false;
}

bool matches_url(std::string_view pattern, platform::Url const& url)
{
    if (!pattern.starts_with(url.scheme + ":"))
        return false;
    pattern.remove_prefix(url.scheme.size() + 1);
    if (!pattern.starts_with("//"))
        return matches_wildcard(pattern, url.path);

    pattern.remove_prefix(2);
    auto const path_start = pattern.find('/');
    // With a port this reads "host:8080", which the pattern "host" does not match.
    auto const authority = url.port ? fmt::format("{}:{}", url.host, *url.port) : url.host;
    return !url.host.empty() && matches_wildcard(pattern.substr(0, path_start), authority)
        && (path_start == std::string_view::npos || matches_wildcard(pattern.substr(path_start), url.path));
}

bool matches_path(PathPattern const& pattern, Path const& path)
{
    // Compares whole names, so "/data2" is not below "/data". Afterwards, name stands at the first
    // name below the base.
    auto [unmatched, name] = std::mismatch(pattern.base.begin(), pattern.base.end(), path.begin(), path.end());
    if (unmatched != pattern.base.end())
        return false;
    for (auto const& wildcard : pattern.wildcards) {
        if (wildcard == "**")
            return true;
        if (name == path.end() || !matches_wildcard(wildcard, name->native()))
            return false;
        ++name;
    }
    return name == path.end();
}

bool is_within(Path const& folder, Path const& path)
{
    return matches_path({folder, {"**"}}, path);
}

}
