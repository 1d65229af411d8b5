#include "main/transfer/file_names.h"

#include "base/text.h"

#include <fmt/core.h>

namespace qorn {
namespace {

constexpr size_t longest_name = 255;
// What follows a point further from the end is part of a sentence, not an extension.
constexpr size_t longest_extension = 32;

// The length in bytes of a forbidden character at the start of the text, or 0.
size_t forbidden_length(std::string_view text)
{
    auto const byte = [&](size_t index) { return static_cast<unsigned char>(text[index]); };
    if (byte(0) < 0x20 || byte(0) == 0x7F || std::string_view(R"(\/:*?"<>|)").find(text[0]) != std::string_view::npos)
        return 1;
    bool const is_c1_control = text.size() > 1 && byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F;
    return is_c1_control ? 2 : 0;
}

std::string join_within_limit(std::string_view stem, std::string_view ending)
{
    auto length = std::min(stem.size(), longest_name - ending.size());
    while (length > 0 && length < stem.size() && (stem[length] & 0xC0) == 0x80)
        --length; // back to the start of a UTF-8 character
    return fmt::format("{}{}", stem.substr(0, length), ending);
}

}

std::string clean_file_name(std::string_view name)
{
    std::string cleaned;
    while (!name.empty()) {
        auto const forbidden = forbidden_length(name);
        cleaned += forbidden > 0 ? ' ' : name.front();
        name.remove_prefix(std::max<size_t>(forbidden, 1));
    }
    return std::string(trim(cleaned));
}

std::string fit_file_name(std::string_view name)
{
    auto const point = name.rfind('.');
    if (point == std::string_view::npos || name.size() - point > longest_extension)
        return join_within_limit(name, "");
    return join_within_limit(name.substr(0, point), name.substr(point));
}

Path partial_path(Path const& destination, unsigned variant)
{
    auto const ending = (variant > 1 ? fmt::format(".{}", variant) : "") + ".part-qorn";
    return destination.parent_path() / join_within_limit(destination.stem().native(), ending);
}

std::string temporary_file_name(int64_t milliseconds, std::string_view name)
{
    return fit_file_name(fmt::format("qorn-{}-{}", milliseconds, clean_file_name(name)));
}

}
