#pragma once

#include "base/result.h"
#include "platform/interface.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qorn::platform {

struct Url {
    std::string text;   // the normal form: check the members below, then send this, never the input
    std::string scheme; // lower case
    std::string host;   // empty when there is none
    uint16_t port = 0;  // 0 for the scheme's default
    // A user name or a password stood before the host. A client may answer a challenge with them.
    bool has_credentials = false;
    std::string path; // without query and fragment
};

// The web engine's own parser, so that a check and the engine never read one address differently.
class UrlParser : public Interface {
public:
    virtual Result<Url> parse(std::string_view absolute) const = 0;
};

}
