#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qorn {

// Without Unicode white space at either end.
std::string_view trim(std::string_view);

std::string ascii_lower(std::string_view);

// Refuses overlong forms, surrogates and what lies past U+10FFFF, as a JSON reader does.
bool is_utf8(std::string_view);

// On one line, and read as it is: line breaks and the other control characters as escapes such as \n and \x1b.
std::string escape_controls(std::string_view);

// Counts the Unicode characters of UTF-8 text, so none is split.
std::string_view first_characters(std::string_view, size_t count);

// Keeps empty pieces, so the result is never empty.
std::vector<std::string_view> split(std::string_view, char separator);

}
