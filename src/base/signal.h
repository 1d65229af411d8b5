#pragma once

#include "base/subscription.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace qorn {

// A listener may end any subscription, its own too, or destroy the signal while it is being called.
template<typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Subscription connect(Listener listener)
    {
        std::erase_if(m_listeners, [](auto const& entry) { return entry.expired(); });
        auto owned = std::make_shared<Listener>(std::move(listener));
        m_listeners.emplace_back(owned);
        return Subscription([owned]() mutable { owned.reset(); });
    }

    /** Whether anyone listens. */
    bool connected() const
    {
        return std::ranges::any_of(m_listeners, [](auto const& entry) { return !entry.expired(); });
    }

    void emit(Args... args) const
    {
        auto const listeners = m_listeners;
        for (auto const& entry : listeners) {
            if (auto const listener = entry.lock())
                (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> m_listeners;
};

}
