#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace qorn {

struct AppAction {
    std::string action;
    std::optional<std::string> argument;
};

// Numbers notifications, and remembers what a click on each of the recent ones is to do.
class NotificationClicks {
public:
    // Answers the id of the new notification, which is never 0.
    uint32_t add(std::optional<AppAction>);
    std::optional<AppAction> find(uint32_t id) const;

private:
    uint32_t m_last_id = 0;
    std::map<uint32_t, AppAction> m_actions;
};

}
