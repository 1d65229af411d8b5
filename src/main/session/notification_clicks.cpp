#include "main/session/notification_clicks.h"

#include <utility>

namespace qorn {

namespace {

constexpr uint32_t largest_id = 2'000'000'000;
constexpr size_t capacity = 200;

}

uint32_t NotificationClicks::add(std::optional<AppAction> action)
{
    m_last_id = m_last_id % largest_id + 1;
    if (action) {
        if (m_actions.size() > capacity)
            m_actions.clear();
        m_actions[m_last_id] = std::move(*action);
    }
    return m_last_id;
}

std::optional<AppAction> NotificationClicks::find(uint32_t id) const
{
    auto const found = m_actions.find(id);
    return found == m_actions.end() ? std::nullopt : std::optional(found->second);
}

}
