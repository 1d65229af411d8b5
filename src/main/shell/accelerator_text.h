#pragma once

#include <string>
#include <string_view>

namespace qorn {

// How a system writes keys in its menus and settings.
enum class KeyNotation {
    Glyphs, // the Mac's: "⌥⇧ Пробел"
    Words,  // the other desktops': "Alt+Shift+Пробел"
};

#ifdef __APPLE__
inline constexpr auto system_key_notation = KeyNotation::Glyphs;
#else
inline constexpr auto system_key_notation = KeyNotation::Words;
#endif

// As the user reads it: "Alt+Shift+Space" is "Alt+Shift+Пробел" here, "⌥⇧ Пробел" on a Mac.
std::string format_accelerator(std::string_view accelerator, KeyNotation = system_key_notation);

}
