#pragma once

#include "base/signal.h"
#include "base/task.h"

#include <coroutine>
#include <optional>
#include <utility>

namespace qorn {

// Awaits a task unless a signal comes first, which cancels the task and answers none:
//
//     Interruptible waiting(http.send(request), stop);
//     auto const response = co_await waiting;
//
// The task itself must not cause the signal.
template<typename T>
class [[nodiscard]] Interruptible {
public:
    Interruptible(Task<T> task, Signal<>& stop)
        : m_task(std::move(task))
        , m_stop(stop)
    {
    }

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> caller)
    {
        m_listening = m_stop.connect([this, caller] {
            m_task.reset();
            caller.resume();
        });
        return m_task && m_task->await_suspend(caller);
    }
    std::optional<T> await_resume()
    {
        m_listening = {};
        if (!m_task)
            return std::nullopt;
        return m_task->await_resume();
    }

private:
    std::optional<Task<T>> m_task;
    Signal<>& m_stop;
    Subscription m_listening;
};

}
