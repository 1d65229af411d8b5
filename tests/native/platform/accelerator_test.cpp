/*
 * Checks the way of a shortcut from its text to a parsed accelerator, and from there to the label
 * shown to the user or to the key's code on an X11 keyboard. Parsing accepts many spellings and
 * gives one form, which the other two steps build on.
 */
#include "platform/accelerator.h"
#include "platform/linux/key_codes.h"

#include <gtest/gtest.h>

#include <set>

namespace qorn::platform {
namespace {

TEST(Accelerator, ReadsModifiersAndKeysInAnySpelling)
{
    // Case and spaces around the parts don't matter. Either of the "or Control" names means
    // Control, whereas Command alone means Super. A bare letter or digit becomes the name of its
    // key: "f" gives KeyF and "2" gives Digit2.
    std::pair<char const*, Accelerator> const cases[] = {
        {"Alt+Space", {.alt = true, .code = "Space"}},
        {"CommandOrControl+Shift+Space", {.control = true, .shift = true, .code = "Space"}},
        {" ctrl + OPTION + keyk ", {.control = true, .alt = true, .code = "KeyK"}},
        {"CmdOrCtrl+\\", {.control = true, .code = "Backslash"}},
        {"Command+Shift+2", {.shift = true, .super = true, .code = "Digit2"}},
        {"Super+f", {.super = true, .code = "KeyF"}},
        {"F24", {.code = "F24"}},
    };
    for (auto const& [text, expected] : cases)
        EXPECT_EQ(parse_accelerator(text), expected) << text;

    // Refused are a text without a key, an empty part, a key before a modifier, two keys, an
    // unknown modifier, a function key past F24 and a letter that isn't Latin.
    for (auto const* text : {"", "Alt", "Alt+", "+K", "Alt++K", "K+Alt", "A+B", "Hyper+K", "F25", "Alt+Ж"})
        EXPECT_EQ(parse_accelerator(text), std::nullopt) << text;
}

// GTK would write "Shift+Ctrl+N" and "Ctrl+Backslash" beside a menu entry, unlike the settings and the pages.
TEST(Accelerator, IsWrittenAsTheSettingsAndThePagesWriteIt)
{
    // The modifiers come out as Ctrl, Alt, Shift, Super, in whatever order they were read. The
    // space bar has a translated name.
    std::pair<char const*, char const*> const cases[] = {
        {"CmdOrCtrl+Shift+N", "Ctrl+Shift+N"},
        {"Shift+Alt+Control+Super+KeyK", "Ctrl+Alt+Shift+Super+K"},
        {"CmdOrCtrl+\\", "Ctrl+\\"},
        {"CmdOrCtrl+,", "Ctrl+,"},
        {"Control+Shift+2", "Ctrl+Shift+2"},
        {"Alt+Shift+Space", "Alt+Shift+Пробел"},
        {"Control+Enter", "Ctrl+Enter"},
        {"F11", "F11"},
    };
    for (auto const& [text, expected] : cases)
        EXPECT_EQ(accelerator_label(parse_accelerator(text).value()), expected) << text;
}

TEST(Accelerator, EveryKeyOfTheShortcutEditorHasAPlaceOfItsOwnOnTheKeyboard)
{
    // With the 47 characters and 24 function keys below, this makes 74 keys.
    std::vector<std::string> keys{"Space", "Enter", "Tab"};
    for (char const key : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789`-=[]\\;',./"))
        keys.emplace_back(1, key);
    for (int number = 1; number <= 24; ++number)
        keys.push_back("F" + std::to_string(number));

    // An insertion fails when two keys share a code, which would make one shortcut fire for the
    // other. A key that can't be parsed or has no code fails at value().
    std::set<uint8_t> places;
    for (auto const& key : keys)
        EXPECT_TRUE(places.insert(x11_key_code(parse_accelerator("Alt+" + key).value().code).value()).second) << key;
}

}
}
