#pragma once

#include "platform/shortcuts.h"

#include <memory>

namespace qorn::platform {

// Has a connection of its own to the X server, opened at the first grab so that it costs the start-up nothing. Without
// one, every grab is refused.
class X11Shortcuts final : public GlobalShortcuts {
public:
    X11Shortcuts();
    ~X11Shortcuts() override;

    std::optional<Subscription> grab(Accelerator const&, std::function<void(KeyState)>) override;

private:
    class Connection;

    std::unique_ptr<Connection> m_connection;
    bool m_opened = false;
};

}
