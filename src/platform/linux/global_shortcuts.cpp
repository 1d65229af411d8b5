#include "platform/linux/global_shortcuts.h"

#include "platform/linux/event_loop.h"
#include "platform/linux/glib.h"
#include "platform/linux/key_codes.h"
#include "platform/linux/x_requests.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <glib-unix.h>

#include <array>
#include <map>
#include <utility>

namespace qorn::platform {
namespace {

using XConnection = Handle<::Display, XCloseDisplay>;
using Handler = std::function<void(KeyState)>;

constexpr unsigned chord_modifiers = ControlMask | Mod1Mask | ShiftMask | Mod4Mask;

struct Chord {
    unsigned key;
    unsigned modifiers;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the 0 of the generated comparison for a pointer
    auto operator<=>(Chord const&) const = default;
};

unsigned modifier_mask(Accelerator const& accelerator)
{
    return (accelerator.control ? ControlMask : 0) | (accelerator.alt ? Mod1Mask : 0)
        | (accelerator.shift ? ShiftMask : 0) | (accelerator.super ? Mod4Mask : 0);
}

}

class X11Shortcuts::Connection {
public:
    explicit Connection(XConnection display)
        : m_display(std::move(display))
        , m_num_lock(XkbKeysymToModifiers(m_display.get(), XK_Num_Lock))
    {
        // A held key then repeats its press alone, with no release in between.
        XkbSetDetectableAutoRepeat(m_display.get(), True, nullptr);

        auto const readable = +[](int, GIOCondition, gpointer self) -> gboolean {
            static_cast<Connection*>(self)->read_events();
            return G_SOURCE_CONTINUE;
        };
        auto const watch = g_unix_fd_add(ConnectionNumber(m_display.get()), G_IO_IN, readable, this);
        m_watch = Subscription([watch] { g_source_remove(watch); });
    }

    std::optional<Subscription> grab(Chord chord, Handler handler)
    {
        // The server would let us grab our own keys again.
        if (m_handlers.contains(chord))
            return std::nullopt;

        auto* const display = m_display.get();
        bool const granted = send([&] {
            for (auto const modifiers : with_locks(chord.modifiers))
                XGrabKey(display, static_cast<int>(chord.key), modifiers, DefaultRootWindow(display), False,
                    GrabModeAsync, GrabModeAsync);
        });
        if (!granted) {
            release(chord);
            return std::nullopt;
        }
        m_handlers.emplace(chord, std::move(handler));
        return Subscription([this, chord] { release(chord); });
    }

private:
    // To the server, Caps Lock and Num Lock are modifiers like any other.
    std::array<unsigned, 4> with_locks(unsigned modifiers) const
    {
        return {modifiers, modifiers | LockMask, modifiers | m_num_lock, modifiers | LockMask | m_num_lock};
    }

    void release(Chord chord)
    {
        m_handlers.erase(chord);
        auto* const display = m_display.get();
        send([&] {
            for (auto const modifiers : with_locks(chord.modifiers))
                XUngrabKey(display, static_cast<int>(chord.key), modifiers, DefaultRootWindow(display));
        });
    }

    bool send(std::function<void()> const& requests)
    {
        // Waiting for the answer may take events off the socket, and the watch would not wake for those.
        m_catch_up = start_timer({}, [this] { read_events(); });
        return server_accepts(m_display.get(), requests);
    }

    void read_events()
    {
        while (XPending(m_display.get()) > 0) {
            XEvent event;
            XNextEvent(m_display.get(), &event);
            if (event.type == KeyPress)
                key_pressed({event.xkey.keycode, event.xkey.state & chord_modifiers});
            else if (event.type == KeyRelease)
                key_released(event.xkey.keycode);
        }
    }

    // Until a grabbed key is let go, the whole keyboard reports to us: its repeats and every other key.
    void key_pressed(Chord chord)
    {
        if (m_held || !m_handlers.contains(chord))
            return;
        m_held = chord;
        notify(chord, KeyState::Pressed);
    }

    // By the key alone, since the modifiers may have been let go first.
    void key_released(unsigned key)
    {
        if (!m_held || m_held->key != key)
            return;
        auto const chord = *m_held;
        m_held.reset();
        notify(chord, KeyState::Released);
    }

    void notify(Chord chord, KeyState state)
    {
        // Calls a copy, because the handler may end its own grab.
        if (auto const found = m_handlers.find(chord); found != m_handlers.end())
            Handler(found->second)(state);
    }

    XConnection m_display;
    unsigned m_num_lock;
    std::map<Chord, Handler> m_handlers;
    std::optional<Chord> m_held;
    Subscription m_watch;
    Subscription m_catch_up;
};

X11Shortcuts::X11Shortcuts() = default;

X11Shortcuts::~X11Shortcuts() = default;

std::optional<Subscription> X11Shortcuts::grab(Accelerator const& accelerator, std::function<void(KeyState)> handler)
{
    if (!std::exchange(m_opened, true)) {
        if (XConnection display{XOpenDisplay(nullptr)})
            m_connection = std::make_unique<Connection>(std::move(display));
    }
    auto const key = x11_key_code(accelerator.code);
    if (!m_connection || !key)
        return std::nullopt;
    return m_connection->grab({*key, modifier_mask(accelerator)}, std::move(handler));
}

}
