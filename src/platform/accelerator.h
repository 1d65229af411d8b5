#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qorn::platform {

struct Accelerator {
    bool control = false;
    bool alt = false;
    bool shift = false;
    bool super = false;
    std::string code; // the key's position, named as in KeyboardEvent.code: "KeyD", "Digit2", "Space", "F5"

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the generated comparison with 0 for a pointer's.
    auto operator<=>(Accelerator const&) const = default;
};

// Reads modifiers and one key joined by "+", in any letter case: "Alt+Shift+D", "CmdOrCtrl+,", "ctrl+alt+KeyK".
std::optional<Accelerator> parse_accelerator(std::string_view);

// As the application writes keys off the Mac, beside its menu entries as in its settings and its pages' hints:
// modifiers in the order Ctrl, Alt, Shift, Super, then the key as printed on it: "Ctrl+Shift+N", "Ctrl+\",
// "Alt+Пробел".
std::string accelerator_label(Accelerator const&);

}
