#include "main/shell/accelerator_text.h"

#include "base/text.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace qorn {

namespace {

std::string key_text(std::string_view part)
{
    if (part == "Space")
        return "Пробел";
    for (std::string_view const prefix : {"Key", "Digit"}) {
        if (part.starts_with(prefix) && part.size() == prefix.size() + 1)
            return std::string(part.substr(prefix.size()));
    }
    return std::string(part);
}

// The glyphs in the order met, a blank and the key as written: "⌥⇧ Пробел", and " F5" without a modifier.
std::string in_glyphs(std::vector<std::string_view> const& parts)
{
    static std::map<std::string, std::string_view> const glyphs{
        {"cmd", "⌘"},
        {"command", "⌘"},
        {"meta", "⌘"},
        {"super", "⌘"},
        {"cmdorctrl", "⌘"},
        {"cmdorcontrol", "⌘"},
        {"commandorctrl", "⌘"},
        {"commandorcontrol", "⌘"},
        {"ctrl", "⌃"},
        {"control", "⌃"},
        {"alt", "⌥"},
        {"option", "⌥"},
        {"shift", "⇧"},
    };
    std::string text;
    std::string key;
    for (auto const part : parts) {
        if (auto const glyph = glyphs.find(ascii_lower(part)); glyph != glyphs.end())
            text += glyph->second;
        else
            key = key_text(part);
    }
    return text.append(" ").append(key);
}

// Each modifier once and in the desktops' order, then the key, joined by "+": "Ctrl+Alt+K", "F5".
std::string in_words(std::vector<std::string_view> const& parts)
{
    enum Modifier { Control, Alt, Shift, Super, Count };
    static constexpr std::array<std::string_view, Count> words{"Ctrl", "Alt", "Shift", "Super"};
    // The system's primary modifier, which is Control here.
    static std::map<std::string, Modifier> const modifiers{
        {"ctrl", Control},
        {"control", Control},
        {"cmdorctrl", Control},
        {"cmdorcontrol", Control},
        {"commandorctrl", Control},
        {"commandorcontrol", Control},
        {"alt", Alt},
        {"option", Alt},
        {"shift", Shift},
        {"cmd", Super},
        {"command", Super},
        {"meta", Super},
        {"super", Super},
    };

    std::array<bool, Count> held{};
    std::string key;
    for (auto const part : parts) {
        if (auto const modifier = modifiers.find(ascii_lower(part)); modifier != modifiers.end())
            held.at(modifier->second) = true;
        else
            key = ascii_lower(part) == "space" ? "Пробел" : key_text(part);
    }
    // Letters are written as on the keys.
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z')
        key[0] = static_cast<char>(key[0] - 'a' + 'A');

    std::string text;
    for (int modifier = 0; modifier < Count; ++modifier) {
        if (held.at(modifier))
            text.append(words.at(modifier)).append("+");
    }
    if (key.empty() && !text.empty())
        text.pop_back();
    return text + key;
}

}

std::string format_accelerator(std::string_view accelerator, KeyNotation notation)
{
    std::vector<std::string_view> parts;
    for (auto const piece : split(accelerator, '+'))
        parts.push_back(trim(piece));
    return notation == KeyNotation::Glyphs ? in_glyphs(parts) : in_words(parts);
}

}
