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

}
