#pragma once

#include <coroutine>
#include <exception>
#include <list>
#include <optional>
#include <utility>

namespace qorn {

namespace detail {

template<typename T>
struct Outcome {
    void return_value(T result) { value.emplace(std::move(result)); }
    T take() { return std::move(*value); }

    std::optional<T> value;
};

template<>
struct Outcome<void> {
    void return_void() {}
    void take() {}
};

}

// A coroutine on the main loop. It starts when it is awaited or spawned. Destroying it while it waits cancels it: its
// locals are destroyed, and with them whatever it was waiting for.
template<typename T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Outcome<T> {
        // Resumes the caller only after a real wait. A task that ends at once returns through await_suspend instead,
        // so a long loop of such tasks uses no stack, whether or not the compiler turns resumption into a tail call.
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept
            {
                return self.promise().caller;
            }
        };

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void unhandled_exception() { std::terminate(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Task(Task&& other) noexcept
        : m_frame(std::exchange(other.m_frame, nullptr))
    {
    }
    Task& operator=(Task other) noexcept
    {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Task()
    {
        if (m_frame)
            m_frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> caller)
    {
        m_frame.resume();
        m_frame.promise().caller = caller;
        return !m_frame.done();
    }
    T await_resume() { return m_frame.promise().take(); }

private:
    friend class TaskScope;

    explicit Task(std::coroutine_handle<promise_type> frame)
        : m_frame(frame)
    {
    }

    std::coroutine_handle<promise_type> m_frame;
};

// Owns tasks that nobody awaits, and cancels the unfinished ones when it goes. None of them may destroy or cancel the
// scope itself.
class TaskScope {
public:
    // Runs the task up to its first wait before it returns.
    void spawn(Task<> task);
    void cancel_all() { m_tasks.clear(); }

private:
    std::list<Task<>> m_tasks;
};

}
