#pragma once

#include "base/signal.h"

#include <optional>
#include <string>

namespace qorn {

// A newer version, and its package for this platform.
struct Update {
    std::string version;
    std::string notes;
    std::string url;
    std::string signature;
};

struct UpdState {
    // What the last answered check offered. A cancelled or failed install leaves it, for another try.
    std::optional<Update> found;
    Signal<> download_cancelled;
};

}
