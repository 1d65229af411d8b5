#pragma once

#include "base/file.h"
#include "base/signal.h"

#include <set>
#include <string>
#include <string_view>

namespace qorn {

// What running uploads and downloads share.
struct Transfers {
    // Ids whose cancellation was asked for. Only an upload with that id takes it out again, so a cancel that overtakes
    // its upload still stops it.
    std::set<std::string, std::less<>> uploads_registry;
    Signal<std::string_view> upload_cancelled;

    // The partial files of running downloads, and the places they move to when whole. No new partial file may take
    // one of them, nor may a download move to another's partial file, or a finished download would replace a running
    // one's file and then lose its own.
    std::multiset<Path> partial_paths;
    std::multiset<Path> destinations;
};

}
