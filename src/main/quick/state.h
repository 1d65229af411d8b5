#pragma once

#include "base/future.h"
#include "base/subscription.h"
#include "platform/window.h"

#include <list>
#include <optional>
#include <string>

namespace qorn {

// A pasted text that lies on the clipboard in place of the user's own.
struct ClipboardLoan {
    std::string pasted;
    std::string saved;
};

struct QuickState {
    // Where the user was working when they called the quick window.
    std::optional<platform::WindowId> previous_window;
    std::optional<ClipboardLoan> clipboard_loan;
    // A paste has the clipboard from putting its text there until the program in front has had the time to fetch it
    // after the keystroke; later ones wait here in turn.
    bool pasting = false;
    std::list<Future<bool>::Resolver> waiting_pastes;
    Subscription turn_ends;
    // While they are down, the whole keyboard reports to us, and no keystroke reaches another program.
    bool dictation_keys_down = false;
};

}
