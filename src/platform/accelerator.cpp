/*
 * Translates between written shortcuts and an `Accelerator`, which holds a key code and a flag for
 * each modifier. `parse_accelerator` accepts many spellings, and `accelerator_label` writes one
 * fixed form. Both draw on `key_spellings`, so a key added there can be parsed and, if its
 * spelling is a single punctuation mark, is also labelled with it.
 */
#include "platform/accelerator.h"

#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

namespace qorn::platform {
namespace {

constexpr int function_key_count = 24;

// The pointer to a member lets a row of the table name the flag that it sets, so a new spelling
// needs only a new row.
struct Modifier {
    std::string_view name;
    bool Accelerator::*flag;
};

// Names are in lower case, because the parser lowers its input before the search. The combined
// forms such as `cmdorctrl` mean Control, while `cmd` alone means Super.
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

    // The loop walks a copy, because entries added to the map during the walk could be visited as
    // well. It lets a key be written by its code too: `keya` for `KeyA`, `minus` for `Minus`.
    // Where both spellings agree, as with `space`, `emplace` keeps the entry that is there.
    auto const short_spellings = spellings;
    for (auto const& [spelling, code] : short_spellings)
        spellings.emplace(ascii_lower(code), code);
    return spellings;
}

// The key of a code as printed on it. Letters and digits follow "Key" and "Digit"; the other keys keep their names.
std::string printed_key(std::string const& code)
{
    static auto const printed = [] {
        std::map<std::string, std::string> keys{{"Space", "Пробел"}};
        for (auto const& [spelling, spelled_code] : key_spellings()) {
            // Picks the spelling that is a punctuation mark, so `Minus` is shown as `-` and its
            // longer spelling `minus` is passed over.
            if (spelling.size() == 1 && !std::isalnum(static_cast<unsigned char>(spelling[0])))
                keys.emplace(spelled_code, spelling);
        }
        return keys;
    }();
    for (std::string_view const prefix : {"Key", "Digit"}) {
        if (code.starts_with(prefix))
            return code.substr(prefix.size());
    }
    auto const key = printed.find(code);
    // Codes such as `Enter` and `F5` have no entry and are shown as they are.
    return key == printed.end() ? code : key->second;
}

}

std::optional<Accelerator> parse_accelerator(std::string_view text)
{
    static auto const spellings = key_spellings();

    auto parts = split(text, '+');
    // The last part is the key and those before it are modifiers. The plus sign only separates,
    // and has no spelling as a key.
    auto const key = spellings.find(ascii_lower(trim(parts.back())));
    if (key == spellings.end())
        return std::nullopt;
    parts.pop_back();

    Accelerator accelerator{.code = key->second};
    for (auto const part : parts) {
        auto const name = ascii_lower(trim(part));
        auto const* modifier =
            std::find_if(modifiers.begin(), modifiers.end(), [&](auto const& known) { return known.name == name; });
        // One unknown modifier refuses the whole text, so a typo does not yield a shortcut with
        // fewer keys.
        if (modifier == modifiers.end())
            return std::nullopt;
        // Order and repetition do not matter: `Shift + ctrl + k` and `ctrl+shift+k` give the same
        // result. A key without modifiers is accepted too.
        accelerator.*(modifier->flag) = true;
    }
    return accelerator;
}

std::string accelerator_label(Accelerator const& accelerator)
{
    // Modifiers appear in this fixed order, however they were typed: `shift+cmdorctrl+minus` is
    // labelled `Ctrl+Shift+-`.
    std::string label;
    for (auto const& [held, word] : {std::pair{accelerator.control, "Ctrl+"}, std::pair{accelerator.alt, "Alt+"},
             std::pair{accelerator.shift, "Shift+"}, std::pair{accelerator.super, "Super+"}}) {
        if (held)
            label += word;
    }
    return label + printed_key(accelerator.code);
}

}
