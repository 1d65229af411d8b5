/*
 * Parses version texts and orders them. `Version::parse` cuts the build and pre-release parts off
 * the end, splits each part at its dots and validates the pieces. The comparison then walks the
 * same lists, so it can rely on their being well formed.
 */
#include "main/update/version.h"

#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace qorn {
namespace {

using Identifiers = std::vector<std::string>;

// True for an empty text too, so callers that must refuse one test `is_identifier` first.
bool is_numeric(std::string_view identifier)
{
    return identifier.find_first_not_of("0123456789") == std::string_view::npos;
}

bool is_identifier(std::string_view text)
{
    constexpr std::string_view allowed = "0123456789abcdefghijklmnopqrstuvwxyz-";
    return !text.empty() && ascii_lower(text).find_first_not_of(allowed) == std::string::npos;
}

// Refuses a number with a leading zero: `0` and `0a` pass, `01` does not. Build parts are held
// only to `is_identifier`, so `01` is valid there.
bool is_unpadded_identifier(std::string_view text)
{
    return is_identifier(text) && !(is_numeric(text) && text.size() > 1 && text.front() == '0');
}

bool is_number(std::string_view text)
{
    return is_unpadded_identifier(text) && is_numeric(text);
}

Identifiers identifiers_of(std::string_view text)
{
    auto const pieces = split(text, '.');
    return {pieces.begin(), pieces.end()};
}

// Cuts the mark and all after it off the text.
Identifiers take_tail(std::string_view& text, char mark)
{
    auto const at = text.find(mark);
    if (at == std::string_view::npos)
        return {};
    auto tail = identifiers_of(text.substr(at + 1));
    text = text.substr(0, at);
    return tail;
}

// Numbers come before words, and are compared as digits, so that none is too large.
std::weak_ordering compare_identifier(std::string_view a, std::string_view b)
{
    // A number ranks by its count of digits and then by the digits, so 10, as (2, "10"), follows
    // 9, as (1, "9"). A word gets the largest possible count, which puts it after every number,
    // and words compare by their characters.
    auto const rank = [](std::string_view text) {
        if (!is_numeric(text))
            return std::pair(SIZE_MAX, text);
        // A text of zeros alone has no other digit to find, so the limit strips it to an empty one
        // of rank 0.
        text.remove_prefix(std::min(text.find_first_not_of('0'), text.size()));
        return std::pair(text.size(), text);
    };
    return rank(a) <=> rank(b);
}

std::weak_ordering compare(Identifiers const& a, Identifiers const& b)
{
    // If one list begins with the whole of the other, the shorter comes first: `alpha` is below
    // `alpha.1`.
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(), compare_identifier);
}

bool all_are(Identifiers const& identifiers, bool (*is_valid)(std::string_view))
{
    return std::all_of(identifiers.begin(), identifiers.end(), is_valid);
}

}

Result<Version> Version::parse(std::string_view text)
{
    if (text.starts_with('v'))
        text.remove_prefix(1);
    Version version;
    // Stored before the tails are cut, so `text()` keeps the pre-release and build parts.
    version.m_text = text;
    // The build part must go first, since it may contain a hyphen: in `1.2.3+a-b`, cutting at the
    // hyphen first would take `b` for a pre-release.
    version.m_build = take_tail(text, '+');
    version.m_pre_release = take_tail(text, '-');
    version.m_numbers = identifiers_of(text);
    if (version.m_numbers.size() != 3 || !all_are(version.m_numbers, is_number)
        || !all_are(version.m_pre_release, is_unpadded_identifier) || !all_are(version.m_build, is_identifier))
        return failure(fmt::format("invalid version `{}`", version.m_text));
    return version;
}

std::weak_ordering Version::operator<=>(Version const& other) const
{
    // The first part that differs decides, which gives 1.0.0-rc.2 < 1.0.0-rc.10 < 1.0.0 < 1.0.0+1.
    if (auto const order = compare(m_numbers, other.m_numbers); std::is_neq(order))
        return order;
    // A release ranks above its own pre-releases.
    if (auto const order = m_pre_release.empty() <=> other.m_pre_release.empty(); std::is_neq(order))
        return order;
    if (auto const order = compare(m_pre_release, other.m_pre_release); std::is_neq(order))
        return order;
    return compare(m_build, other.m_build);
}

}
