#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

namespace qorn {

// Lets a task wait for a callback:
//
//     Future<int> answer;
//     auto const timer = loop.after(1s, [resolve = answer.resolver()] { resolve(42); });
//     co_return co_await answer;
//
// The first value wins, so several callbacks may race. A resolver does nothing once its future is gone.
template<typename T>
class [[nodiscard]] Future {
    struct State {
        std::optional<T> value;
        std::coroutine_handle<> waiter;
    };

public:
    class Resolver {
    public:
        // Resumes the waiting task before it returns.
        void operator()(T value) const
        {
            auto const state = m_state.lock();
            if (!state || state->value)
                return;
            state->value.emplace(std::move(value));
            if (state->waiter)
                state->waiter.resume();
        }

    private:
        friend Future;
        explicit Resolver(std::weak_ptr<State> state)
            : m_state(std::move(state))
        {
        }

        std::weak_ptr<State> m_state;
    };

    Future() = default;
    Future(Future const&) = delete;
    Future& operator=(Future const&) = delete;

    Resolver resolver() const { return Resolver(m_state); }

    bool await_ready() const noexcept { return m_state->value.has_value(); }
    void await_suspend(std::coroutine_handle<> waiter) noexcept { m_state->waiter = waiter; }
    T await_resume() { return std::move(*m_state->value); }

private:
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}
