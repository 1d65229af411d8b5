#pragma once

#include "base/result.h"

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace qorn {

// A semantic version. Unlike the standard, the order counts the build part too, last of all.
class Version {
public:
    // A leading "v" is dropped.
    static Result<Version> parse(std::string_view);

    std::string const& text() const { return m_text; }

    std::weak_ordering operator<=>(Version const&) const;

private:
    Version() = default;

    std::string m_text;
    std::vector<std::string> m_numbers;
    std::vector<std::string> m_pre_release;
    std::vector<std::string> m_build;
};

}
