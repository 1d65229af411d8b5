#pragma once

#include "base/file.h"
#include "platform/url.h"

#include <string>
#include <string_view>
#include <vector>

// The patterns that config/grants.json is written in.
namespace qorn::runtime {

// "*" stands for any text, a leading dot included. Nothing else is special.
bool matches_wildcard(std::string_view pattern, std::string_view text);

// "mailto:*", "https://*" or "https://host:port/path/*". Scheme, host and path are each matched apart, so no wildcard
// can reach from one into another.
bool matches_url(std::string_view pattern, platform::Url const&);

struct PathPattern {
    Path base; // taken literally, whatever its names hold
    // One for each name below the base. A last "**" stands for any number of names, or none.
    std::vector<std::string> wildcards;
};

bool matches_path(PathPattern const&, Path const&);
// The folder itself counts. Compares names only, so both paths must be in normal form.
bool is_within(Path const& folder, Path const&);

}
