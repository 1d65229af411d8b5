// Real input, sent so that a busy machine cannot draw a press and its release apart: both go to the X server in one
// flush, and the server stamps them with its own clock as it reads them. A program that sleeps between them may wake
// late on a busy machine; then GTK's menus take a click for a press, a drag and a release (over half a second), and the
// server repeats a key as if it were held (after 660 ms, its default delay).
//   xtest click X Y BUTTON COUNT   moves the pointer there and clicks COUNT times: 2 is a double click
//   xtest key CHORD...             presses the chords one after the other, in xdotool's names: "ctrl+shift+k", "Return"
//   xtest type TEXT                types Latin text, tabs and new lines

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using DisplayHandle = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

std::optional<int> number(std::string_view text)
{
    int value = 0;
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/** A key of the current layout, and whether it gives the symbol only with Shift. */
struct Stroke {
    KeyCode code;
    bool shifted;
};

std::optional<Stroke> stroke_for(Display* display, KeySym symbol)
{
    XkbStateRec state{};
    XkbGetState(display, XkbUseCoreKbd, &state);
    int first = 0;
    int last = 0;
    XDisplayKeycodes(display, &first, &last);
    for (int level : {0, 1})
        for (int code = first; code <= last; ++code)
            if (XkbKeycodeToKeysym(display, static_cast<KeyCode>(code), state.group, level) == symbol)
                return Stroke{static_cast<KeyCode>(code), level == 1};
    return std::nullopt;
}

/** The keys of a chord in the order they go down; they come up in the other. */
using Chord = std::vector<KeyCode>;

/** The key that gives a symbol, after Shift if the symbol needs it. */
std::optional<Chord> keys_for(Display* display, KeySym symbol)
{
    auto const stroke = stroke_for(display, symbol);
    if (!stroke)
        return std::nullopt;
    if (!stroke->shifted)
        return Chord{stroke->code};
    auto const shift = stroke_for(display, XK_Shift_L);
    if (!shift)
        return std::nullopt;
    return Chord{shift->code, stroke->code};
}

KeySym symbol_named(std::string_view name)
{
    if (name == "ctrl")
        return XK_Control_L;
    if (name == "shift")
        return XK_Shift_L;
    if (name == "alt")
        return XK_Alt_L;
    return XStringToKeysym(std::string(name).c_str());
}

/**
 * "ctrl+shift+k", as xdotool writes it. A number that names no symbol is a key's code, as in "37+55": a key by its
 * place, whatever the layout gives it.
 */
std::optional<Chord> chord_named(Display* display, std::string_view name)
{
    Chord chord;
    for (std::size_t start = 0; start <= name.size();) {
        auto const end = std::min(name.find('+', start), name.size());
        auto const part = name.substr(start, end - start);
        start = end + 1;
        auto const code = number(part);
        auto const symbol = symbol_named(part);
        if (symbol == NoSymbol && code && *code >= 8 && *code <= 255) {
            chord.push_back(static_cast<KeyCode>(*code));
            continue;
        }
        auto const keys = symbol == NoSymbol ? std::nullopt : keys_for(display, symbol);
        if (!keys)
            return std::nullopt;
        for (KeyCode key : *keys)
            if (std::find(chord.begin(), chord.end(), key) == chord.end())
                chord.push_back(key);
    }
    return chord;
}

/** Latin letters, digits and signs are their own symbols. */
std::optional<Chord> chord_typing(Display* display, char letter)
{
    if (letter == '\t')
        return keys_for(display, XK_Tab);
    if (letter == '\n')
        return keys_for(display, XK_Return);
    if (letter < ' ' || letter > '~')
        return std::nullopt;
    return keys_for(display, static_cast<KeySym>(letter));
}

/** Each chord goes down and up in one flush. Chords keep xdotool's spacing: a pause between them holds no key. */
void press(Display* display, std::vector<Chord> const& chords)
{
    for (std::size_t index = 0; index < chords.size(); ++index) {
        if (index > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(12));
        for (KeyCode code : chords[index])
            XTestFakeKeyEvent(display, code, True, CurrentTime);
        for (auto code = chords[index].rbegin(); code != chords[index].rend(); ++code)
            XTestFakeKeyEvent(display, *code, False, CurrentTime);
        XFlush(display);
    }
}

/** The clicks of a double click go in the same flush: GTK tells a double click from two by the server's times. */
void click(Display* display, int x, int y, unsigned button, int count)
{
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    for (int index = 0; index < count; ++index) {
        XTestFakeButtonEvent(display, button, True, CurrentTime);
        XTestFakeButtonEvent(display, button, False, CurrentTime);
    }
    XFlush(display);
}

bool is_down(Display* display, unsigned button)
{
    Window root = None;
    Window child = None;
    int x = 0;
    int y = 0;
    unsigned buttons = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &x, &y, &buttons);
    return buttons & (Button1Mask << (button - 1));
}

/**
 * The window manager takes a press first, to raise the window, and holds the pointer until it lets the press through:
 * meanwhile the window gets neither the click nor a grab, so a menu that it opens would not show. The click is over
 * when its release has come through.
 */
bool wait_for_release(Display* display, unsigned button)
{
    if (button > 5)
        return true;
    for (auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30); is_down(display, button);) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

int fail(std::string_view message)
{
    std::cerr << "xtest: " << message << std::endl;
    return 1;
}

}

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    DisplayHandle display(XOpenDisplay(nullptr), &XCloseDisplay);
    if (!display)
        return fail("no display");
    // The first request of the extension asks the server about it, which would flush what was sent before.
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display.get(), &event, &error, &major, &minor))
        return fail("the X server has no XTEST");

    if (args.size() == 5 && args[0] == "click") {
        auto const x = number(args[1]);
        auto const y = number(args[2]);
        auto const button = number(args[3]);
        auto const count = number(args[4]);
        if (!x || !y || !button || *button < 1 || !count || *count < 1)
            return 2;
        click(display.get(), *x, *y, static_cast<unsigned>(*button), *count);
        if (!wait_for_release(display.get(), static_cast<unsigned>(*button)))
            return fail("the click is still held after 30 s");
    } else if (args.size() > 1 && args[0] == "key") {
        std::vector<Chord> chords;
        for (std::size_t index = 1; index < args.size(); ++index) {
            auto chord = chord_named(display.get(), args[index]);
            if (!chord)
                return fail("no key gives \"" + std::string(args[index]) + "\"");
            chords.push_back(std::move(*chord));
        }
        press(display.get(), chords);
    } else if (args.size() == 2 && args[0] == "type") {
        std::vector<Chord> chords;
        for (char letter : args[1]) {
            auto chord = chord_typing(display.get(), letter);
            if (!chord)
                return fail("no key types all of \"" + std::string(args[1]) + "\"");
            chords.push_back(std::move(*chord));
        }
        press(display.get(), chords);
    } else {
        return 2;
    }
    // Gone only once the server has taken it all.
    XSync(display.get(), False);
}
