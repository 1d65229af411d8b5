#include "platform/linux/key_codes.h"

#include <map>

namespace qorn::platform {

std::optional<uint8_t> x11_key_code(std::string_view code)
{
    // The kernel's input codes plus 8, as every current X server and XWayland number them.
    static std::map<std::string_view, uint8_t> const key_codes{{"Digit1", 10}, {"Digit2", 11}, {"Digit3", 12},
        {"Digit4", 13}, {"Digit5", 14}, {"Digit6", 15}, {"Digit7", 16}, {"Digit8", 17}, {"Digit9", 18}, {"Digit0", 19},
        {"Minus", 20}, {"Equal", 21}, {"Tab", 23}, {"KeyQ", 24}, {"KeyW", 25}, {"KeyE", 26}, {"KeyR", 27}, {"KeyT", 28},
        {"KeyY", 29}, {"KeyU", 30}, {"KeyI", 31}, {"KeyO", 32}, {"KeyP", 33}, {"BracketLeft", 34}, {"BracketRight", 35},
        {"Enter", 36}, {"KeyA", 38}, {"KeyS", 39}, {"KeyD", 40}, {"KeyF", 41}, {"KeyG", 42}, {"KeyH", 43}, {"KeyJ", 44},
        {"KeyK", 45}, {"KeyL", 46}, {"Semicolon", 47}, {"Quote", 48}, {"Backquote", 49}, {"Backslash", 51},
        {"KeyZ", 52}, {"KeyX", 53}, {"KeyC", 54}, {"KeyV", 55}, {"KeyB", 56}, {"KeyN", 57}, {"KeyM", 58}, {"Comma", 59},
        {"Period", 60}, {"Slash", 61}, {"Space", 65}, {"F1", 67}, {"F2", 68}, {"F3", 69}, {"F4", 70}, {"F5", 71},
        {"F6", 72}, {"F7", 73}, {"F8", 74}, {"F9", 75}, {"F10", 76}, {"F11", 95}, {"F12", 96}, {"F13", 191},
        {"F14", 192}, {"F15", 193}, {"F16", 194}, {"F17", 195}, {"F18", 196}, {"F19", 197}, {"F20", 198}, {"F21", 199},
        {"F22", 200}, {"F23", 201}, {"F24", 202}};
    auto const found = key_codes.find(code);
    return found == key_codes.end() ? std::nullopt : std::optional(found->second);
}

}
