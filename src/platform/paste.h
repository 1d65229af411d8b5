#pragma once

#include "base/result.h"
#include "base/task.h"
#include "platform/interface.h"

#include <optional>
#include <string>

// What it takes to put a text into another program.
namespace qorn::platform {

class Clipboard : public Interface {
public:
    // None when it holds no text, or its owner does not hand it over.
    virtual Task<std::optional<std::string>> read_text() = 0;
    // The text becomes its only content.
    virtual Result<void> write_text(std::string const&) = 0;
};

class Keyboard : public Interface {
public:
    // To the window that has the focus, whatever the layout and whichever modifiers the user still holds.
    virtual Result<void> send_paste_keystroke() = 0;
};

}
