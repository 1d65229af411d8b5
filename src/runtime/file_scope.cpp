/*
 * Decides whether a path may be used by resolving its links and matching the result against denied
 * and allowed patterns. Allowed bases are resolved once, when they are added, while denied ones
 * are resolved at each check.
 */
#include "runtime/file_scope.h"

#include <algorithm>
#include <deque>

namespace qorn::runtime {

FileScope::FileScope(std::vector<PathPattern> const& allowed, std::vector<PathPattern> denied)
    : m_denied(std::move(denied))
{
    for (auto const& pattern : allowed)
        allow(pattern);
}

void FileScope::allow_folder(Path const& folder)
{
    allow({folder, {"**"}});
}

void FileScope::allow_file(Path const& file)
{
    allow({file, {}});
}

// Resolved now, so that a link put in its place later gains nothing.
void FileScope::allow(PathPattern pattern)
{
    // A base that does not resolve adds nothing, so a relative one allows no path.
    if (auto base = real_path(pattern.base))
        m_allowed.push_back({std::move(*base), std::move(pattern.wildcards)});
}

// Resolved each time: ~/.ssh may be, or become, a link into an allowed folder.
bool FileScope::is_denied(Path const& path) const
{
    return std::ranges::any_of(m_denied, [&](PathPattern const& pattern) {
        auto const base = real_path(pattern.base);
        return matches_path(pattern, path) || (base && matches_path({*base, pattern.wildcards}, path));
    });
}

Result<Path> FileScope::check(Path const& path) const
{
    auto const real = real_path(path);
    // The path as written is tested too: a link whose own name is denied stays refused even if it
    // leads elsewhere.
    if (!real || is_denied(*real) || is_denied(path.lexically_normal()))
        return forbidden_path(path);
    if (std::ranges::none_of(m_allowed, [&](auto const& pattern) { return matches_path(pattern, *real); }))
        return forbidden_path(path);
    return *real;
}

// Not weakly_canonical: that leaves a dangling link in place, and any link that follows "missing/..".
std::optional<Path> real_path(Path const& path)
{
    constexpr int max_links = 40;
    // System calls end a path at a NUL, so they would look at another path than the one matched
    // here.
    if (!path.is_absolute() || path.native().find('\0') != std::string::npos)
        return std::nullopt;

    Path real;
    std::deque<Path> names(path.begin(), path.end());
    for (int links = 0; !names.empty();) {
        auto const name = std::move(names.front());
        names.pop_front();
        if (name.empty() || name == ".")
            continue;
        if (name == "..") {
            // real is already resolved, so this goes up from where a link led, not from the link.
            real = real.parent_path();
            continue;
        }
        std::error_code not_a_link;
        // This fails alike for a plain file and a missing name, and both are simply appended. For
        // /a/l/x with l linking to ../b, the names left become "..", "b", "x" and the result is
        // /b/x. An absolute target starts with "/", which replaces what was gathered.
        auto const target = std::filesystem::read_symlink(real / name, not_a_link);
        if (not_a_link)
            real /= name;
        else if (++links > max_links)
            return std::nullopt;
        else
            names.insert(names.begin(), target.begin(), target.end());
    }
    return real;
}

tl::unexpected<std::string> forbidden_path(Path const& path)
{
    return failure("forbidden path: " + path.string());
}

}
