#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>

namespace qorn {

// Writes "[tag] text" to the standard error stream as one line in one write, so lines never interleave. Control
// characters of the text are escaped.
void write_log(std::string_view tag, std::string_view text);

template<typename... Args>
void log(std::string_view tag, fmt::format_string<Args...> format, Args&&... args)
{
    write_log(tag, fmt::format(format, std::forward<Args>(args)...));
}

}
