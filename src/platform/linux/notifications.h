/*
 * Declares desktop notifications whose D-Bus work is hidden in `Daemon`.
 */
#pragma once

#include "platform/desktop.h"

#include <memory>
#include <string>

namespace qorn::platform {

class DesktopNotifications final : public Notifications {
public:
    DesktopNotifications(std::string application_name, std::string identifier);
    ~DesktopNotifications() override;

    Result<void> show(Notification) override;

private:
    class Daemon;

    /* Stays null without a session bus; `show` then fails. */
    std::unique_ptr<Daemon> m_daemon;
};

}
