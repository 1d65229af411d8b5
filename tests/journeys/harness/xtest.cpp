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

/** The keys of a chord in the order they go down; they come up in the other. Shift joins a symbol that needs it. */
using Chord = std::vector<KeyCode>;

std::optional<Chord> chord_of(Display* display, std::vector<KeySym> const& symbols)
{
    auto const shift = stroke_for(display, XK_Shift_L);
    Chord chord;
    for (KeySym symbol : symbols) {
        auto const stroke = stroke_for(display, symbol);
        if (!stroke || (stroke->shifted && !shift))
            return std::nullopt;
        if (stroke->shifted && std::find(chord.begin(), chord.end(), shift->code) == chord.end())
            chord.push_back(shift->code);
        chord.push_back(stroke->code);
    }
    return chord;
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

/** "ctrl+shift+k", as xdotool writes it. */
std::optional<Chord> chord_named(Display* display, std::string_view name)
{
    std::vector<KeySym> symbols;
    for (std::size_t start = 0; start <= name.size();) {
        auto const end = std::min(name.find('+', start), name.size());
        auto const symbol = symbol_named(name.substr(start, end - start));
        if (symbol == NoSymbol)
            return std::nullopt;
        symbols.push_back(symbol);
        start = end + 1;
    }
    return chord_of(display, symbols);
}

/** Latin letters, digits and signs are their own symbols. */
std::optional<Chord> chord_typing(Display* display, char letter)
{
    if (letter == '\t')
        return chord_of(display, {XK_Tab});
    if (letter == '\n')
        return chord_of(display, {XK_Return});
    if (letter < ' ' || letter > '~')
        return std::nullopt;
    return chord_of(display, {static_cast<KeySym>(letter)});
}

/** Each chord goes down and up in one flush. Chords are as far apart as xdotool put them, which nothing held. */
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
