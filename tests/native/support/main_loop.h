#pragma once

#include "platform/linux/event_loop.h"
#include "support/pending.h"

#include <functional>
#include <stdexcept>

namespace qorn::test {

// Takes `step` until the condition holds, for at most 30 seconds.
inline void wait_until(std::function<bool()> const& condition, std::function<void()> const& step)
{
    using namespace std::chrono_literals;
    auto const deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the condition never held");
        step();
    }
}

// Turns the real main loop until the condition holds.
inline void run_until(std::function<bool()> const& condition)
{
    wait_until(condition, [] {
        using namespace std::chrono_literals;
        auto const wake_up = platform::start_timer(10ms, [] {});
        g_main_context_iteration(nullptr, TRUE);
    });
}

template<typename T>
T run(Task<T> task)
{
    Pending<T> pending(std::move(task));
    run_until([&] { return pending.is_done(); });
    return std::move(pending.outcome());
}

}
