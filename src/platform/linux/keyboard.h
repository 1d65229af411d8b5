#pragma once

#include "platform/paste.h"

namespace qorn::platform {

// Presses keys through the XTEST extension, which an X server may lack.
class XTestKeyboard final : public Keyboard {
public:
    Result<void> send_paste_keystroke() override;
};

}
