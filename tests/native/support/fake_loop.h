#pragma once

#include "platform/event_loop.h"

#include <map>
#include <utility>
#include <vector>

namespace qorn::test {

// Time passes only in `advance`, and blocking and posted work run at once on the caller's thread. Posted work can also
// be held, as the real loop holds it until its next turn.
class FakeLoop final : public platform::EventLoop {
public:
    Subscription after(std::chrono::milliseconds delay, std::function<void()> callback) override
    {
        Deadline const deadline{m_now + delay, m_timers_made++};
        m_timers.emplace(deadline, std::move(callback));
        return Subscription([this, deadline] { m_timers.erase(deadline); });
    }

    void run_blocking(std::function<void()> work, std::function<void()> done) override
    {
        work();
        done();
    }

    void post(std::function<void()> callback) override
    {
        if (m_is_holding_posts)
            m_posted.push_back(std::move(callback));
        else
            callback();
    }

    void hold_posts() { m_is_holding_posts = true; }
    // Runs what was held, and from then on runs posted work at once again.
    void run_posts()
    {
        m_is_holding_posts = false;
        for (auto& callback : std::exchange(m_posted, {}))
            callback();
    }

    // Runs every timer that falls due, those set meanwhile too.
    void advance(std::chrono::milliseconds time = {})
    {
        auto const end = m_now + time;
        while (!m_timers.empty() && m_timers.begin()->first.first <= end) {
            auto const timer = m_timers.extract(m_timers.begin());
            m_now = timer.key().first;
            timer.mapped()();
        }
        m_now = end;
    }

private:
    using Deadline = std::pair<std::chrono::milliseconds, size_t>;

    std::chrono::milliseconds m_now{};
    size_t m_timers_made = 0;
    std::map<Deadline, std::function<void()>> m_timers;
    bool m_is_holding_posts = false;
    std::vector<std::function<void()>> m_posted;
};

}
