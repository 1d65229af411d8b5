#pragma once

#include "platform/paste.h"

namespace qorn::platform {

// X11 keeps no copy: each reader asks the owner, so our text is there only while the main loop runs.
class X11Clipboard final : public Clipboard {
public:
    Task<std::optional<std::string>> read_text() override;
    Result<void> write_text(std::string const&) override;
};

}
