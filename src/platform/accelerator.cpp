#include "platform/accelerator.h"

#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

namespace qorn::platform {
namespace {

constexpr int function_key_count = 24;

struct Modifier {
    std::string_view name;
    bool Accelerator::*flag;
};

constexpr auto modifiers = std::to_array<Modifier>({
    {"ctrl", &Accelerator::control},
    {"control", &Accelerator::control},
    {"cmdorctrl", &Accelerator::control},
    {"cmdorcontrol", &Accelerator::control},
    {"commandorctrl", &Accelerator::control},
    {"commandorcontrol", &Accelerator::control},
    {"alt", &Accelerator::alt},
    {"option", &Accelerator::alt},
    {"shift", &Accelerator::shift},
    {"cmd", &Accelerator::super},
    {"command", &Accelerator::super},
    {"meta", &Accelerator::super},
    {"super", &Accelerator::super},
});

// Every way to write a key, in lower case, with the key's code.
std::map<std::string, std::string> key_spellings()
{
    std::map<std::string, std::string> spellings{{"`", "Backquote"}, {"-", "Minus"}, {"=", "Equal"},
        {"[", "BracketLeft"}, {"]", "BracketRight"}, {"\\", "Backslash"}, {";", "Semicolon"}, {"'", "Quote"},
        {",", "Comma"}, {".", "Period"}, {"/", "Slash"}, {"space", "Space"}, {"enter", "Enter"}, {"tab", "Tab"}};
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        spellings.emplace(ascii_lower({&letter, 1}), fmt::format("Key{}", letter));
    for (int digit = 0; digit <= 9; ++digit)
        spellings.emplace(std::to_string(digit), fmt::format("Digit{}", digit));
    for (int number = 1; number <= function_key_count; ++number)
        spellings.emplace(fmt::format("f{}", number), fmt::format("F{}", number));

    auto const short_spellings = spellings;
    for (auto const& [spelling, code] : short_spellings)
        spellings.emplace(ascii_lower(code), code);
    return spellings;
}

}

std::optional<Accelerator> parse_accelerator(std::string_view text)
{
    static auto const spellings = key_spellings();

    auto parts = split(text, '+');
    auto const key = spellings.find(ascii_lower(trim(parts.back())));
    if (key == spellings.end())
        return std::nullopt;
    parts.pop_back();

    Accelerator accelerator{.code = key->second};
    for (auto const part : parts) {
        auto const name = ascii_lower(trim(part));
        auto const* modifier =
            std::find_if(modifiers.begin(), modifiers.end(), [&](auto const& known) { return known.name == name; });
        if (modifier == modifiers.end())
            return std::nullopt;
        accelerator.*(modifier->flag) = true;
    }
    return accelerator;
}

}
