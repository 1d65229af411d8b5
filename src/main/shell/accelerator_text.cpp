#include "main/shell/accelerator_text.h"

#include "base/text.h"

#include <map>
#include <optional>

namespace qorn {

namespace {

std::optional<std::string_view> modifier_glyph(std::string_view part)
{
    static std::map<std::string, std::string_view> const glyphs{
        {"cmd", "⌘"},
        {"command", "⌘"},
        {"meta", "⌘"},
        {"super", "⌘"},
        {"ctrl", "⌃"},
        {"control", "⌃"},
        {"alt", "⌥"},
        {"option", "⌥"},
        {"shift", "⇧"},
        // The system's primary modifier, which is Control here.
        {"cmdorctrl", "⌃"},
        {"cmdorcontrol", "⌃"},
        {"commandorctrl", "⌃"},
        {"commandorcontrol", "⌃"},
    };
    auto const found = glyphs.find(ascii_lower(part));
    return found == glyphs.end() ? std::nullopt : std::optional(found->second);
}

std::string_view key_text(std::string_view part)
{
    if (part == "Space")
        return "Пробел";
    for (std::string_view const prefix : {"Key", "Digit"}) {
        if (part.starts_with(prefix) && part.size() == prefix.size() + 1)
            return part.substr(prefix.size());
    }
    return part;
}

}

std::string format_accelerator(std::string_view accelerator)
{
    std::string glyphs;
    std::string_view key;
    for (auto const piece : split(accelerator, '+')) {
        auto const part = trim(piece);
        if (auto const glyph = modifier_glyph(part))
            glyphs += *glyph;
        else
            key = key_text(part);
    }
    return glyphs.append(" ").append(key);
}

}
