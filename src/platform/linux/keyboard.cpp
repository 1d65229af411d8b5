#include "platform/linux/keyboard.h"

#include "platform/linux/glib.h"
#include "platform/linux/key_codes.h"
#include "platform/linux/x_requests.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <array>
#include <climits>
#include <span>
#include <vector>

namespace qorn::platform {

namespace {

using XConnection = Handle<::Display, XCloseDisplay>;

constexpr size_t modifier_count = Mod5MapIndex + 1;

bool has_xtest(::Display* display)
{
    int unused = 0;
    return XTestQueryExtension(display, &unused, &unused, &unused, &unused);
}

std::vector<KeyCode> held_modifier_keys(::Display* display)
{
    std::array<char, 32> down{};
    XQueryKeymap(display, down.data());
    Handle<XModifierKeymap, XFreeModifiermap> const modifiers(XGetModifierMapping(display));

    std::vector<KeyCode> held;
    for (auto const key : std::span(modifiers->modifiermap, modifier_count * modifiers->max_keypermod)) {
        if (down.at(key / CHAR_BIT) & (1 << (key % CHAR_BIT)))
            held.push_back(key);
    }
    return held;
}

}

Result<void> XTestKeyboard::send_paste_keystroke()
{
    // A connection of its own, so that the toolkit's is never caught halfway through its own requests.
    XConnection const connection(XOpenDisplay(nullptr));
    auto* const display = connection.get();
    if (!display)
        return failure("no connection to the X server");
    if (!has_xtest(display))
        return failure("the X server has no XTEST extension");
    // Control is found by its meaning, since many move it. V is found by its place, since a Russian layout has none.
    auto const control = XKeysymToKeycode(display, XK_Control_L);
    auto const v = x11_key_code("KeyV");
    if (!control || !v)
        return failure("the keyboard has no Control+V");

    auto const press = [display](KeyCode key) { XTestFakeKeyEvent(display, key, True, CurrentTime); };
    auto const release = [display](KeyCode key) { XTestFakeKeyEvent(display, key, False, CurrentTime); };
    auto const sent = server_accepts(display, [&] {
        // They are not pressed again afterwards: a key that the user let go in between would stay down for good.
        for (auto const key : held_modifier_keys(display))
            release(key);
        press(control);
        press(*v);
        release(*v);
        release(control);
    });
    if (!sent)
        return failure("the X server refused the keystroke");
    return {};
}

}
