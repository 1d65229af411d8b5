#pragma once

#include "base/result.h"
#include "platform/application.h"
#include "runtime/patterns.h"
#include "runtime/settings.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qorn::runtime {

using UrlScope = std::vector<std::string>;

// What config/grants.json lets pages do, with the service's hosts and this user's folders filled in.
struct Grants {
    std::vector<std::string> windows;
    std::set<std::string, std::less<>> commands; // "plugin:fs|stat"

    UrlScope http;
    UrlScope open_url;
    std::vector<PathPattern> open_path;
    std::vector<PathPattern> fs;
    std::vector<PathPattern> denied_paths;
    // The files of the data folder that the key-value store may open, by name.
    std::vector<std::string> stores;
};

Grants load_grants(Settings const&, platform::Folders const&);

// A granted window may call the application's own commands, and those of the page services that the table lists.
bool is_granted(Grants const&, std::string_view label, std::string_view command);

bool is_in_scope(UrlScope const&, platform::Url const&);
// The parsed address, which is the one to use; or a "url not allowed" error.
Result<platform::Url> check_url(UrlScope const&, platform::UrlParser const&, std::string_view address);

}
