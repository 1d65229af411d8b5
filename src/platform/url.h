#pragma once

#include "base/result.h"
#include "platform/interface.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qorn::platform {

struct Url {
    std::string text;   // the normal form: check the members below, then send this, never the input
    std::string scheme; // lower case
    std::string host;   // empty when there is none
    // None for the scheme's default, which the normal form leaves out. A port 0 written out is no default.
    std::optional<uint16_t> port;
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
