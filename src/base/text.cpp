/*
 * Helpers for UTF-8 text that work on its bytes and use no locale. Only is_utf8 checks the
 * encoding; the others accept any bytes. trim, first_characters and split copy no text: their
 * views point into the argument's bytes, which must outlive them.
 */
#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

namespace qorn {

namespace {

constexpr auto white_space = std::to_array<std::string_view>(
    {" ", "\t", "\n", "\v", "\f", "\r", "\u0085", "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
        "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200a", "\u2028", "\u2029", "\u202f", "\u205f", "\u3000"});

// Answers the size in bytes of the white space that matches, up to three, or 0, which ends the
// loops in trim.
size_t matching_space_size(auto matches)
{
    auto const found = std::ranges::find_if(white_space, matches);
    return found == white_space.end() ? 0 : found->size();
}

}

std::string_view trim(std::string_view text)
{
    while (auto const size = matching_space_size([&](auto space) { return text.starts_with(space); }))
        text.remove_prefix(size);
    while (auto const size = matching_space_size([&](auto space) { return text.ends_with(space); }))
        text.remove_suffix(size);
    return text;
}

std::string ascii_lower(std::string_view text)
{
    std::string lower(text);
    for (auto& c : lower) {
        // Bytes of longer UTF-8 characters lie outside this range, so they stay whole.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool is_utf8(std::string_view text)
{
    size_t i = 0;
    while (i < text.size()) {
        auto const lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length of the character; `smallest` is the lowest code that
        // needs that length.
        auto const [length, smallest] = lead < 0x80 ? std::pair(1, 0U)
            : (lead & 0xE0) == 0xC0                 ? std::pair(2, 0x80U)
            : (lead & 0xF0) == 0xE0                 ? std::pair(3, 0x800U)
            : (lead & 0xF8) == 0xF0                 ? std::pair(4, 0x10000U)
                                                    : std::pair(0, 0U);
        if (length == 0 || i + length > text.size())
            return false;
        // The mask keeps the payload of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
        // For C3 A9, 3 is shifted by six bits and joined with 0x29, which gives U+00E9.
        unsigned code = length == 1 ? lead : lead & (0x7FU >> length);
        for (int k = 1; k < length; ++k) {
            auto const next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6U) | (next & 0x3FU);
        }
        // Refuses overlong forms, such as C0 80 for 0, codes past the end of Unicode, and
        // surrogates.
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::string escape_controls(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        auto const byte = static_cast<unsigned char>(text[i]);
        // The C1 controls, which some terminals obey too, are two bytes in UTF-8.
        auto const second = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (byte == 0xC2 && second >= 0x80 && second <= 0x9F) {
            escaped += fmt::format("\\u{:04x}", second);
            ++i;
        } else if (byte == '\n') {
            escaped += "\\n";
        } else if (byte == '\r') {
            escaped += "\\r";
        } else if (byte == '\t') {
            escaped += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            escaped += fmt::format("\\x{:02x}", byte);
        } else {
            escaped += static_cast<char>(byte);
        }
    }
    return escaped;
}

std::string_view first_characters(std::string_view text, size_t count)
{
    // Continuation bytes are not counted, so the cut falls before a character: "aéb" with count 2
    // gives "aé".
    auto const starts_one_too_many = [&count](unsigned char byte) { return (byte & 0xC0) != 0x80 && count-- == 0; };
    return {text.begin(), std::ranges::find_if(text, starts_one_too_many)};
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    // Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty
    // piece.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

}
