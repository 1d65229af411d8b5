#pragma once

#include "base/task.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace qorn::test {

// Starts a task and keeps its outcome. Destroying it cancels the task.
template<typename T>
class Pending {
public:
    explicit Pending(Task<T> task) { m_scope.spawn(keep(std::move(task), m_outcome)); }
    Pending(Pending const&) = delete;
    Pending& operator=(Pending const&) = delete;

    bool is_done() const { return m_outcome.has_value(); }

    T& outcome()
    {
        if (!m_outcome)
            throw std::logic_error("the task is still waiting");
        return *m_outcome;
    }

private:
    static Task<> keep(Task<T> task, std::optional<T>& outcome)
    {
        auto value = co_await task;
        outcome.emplace(std::move(value));
    }

    std::optional<T> m_outcome;
    TaskScope m_scope;
};

// The outcome of a task that has nothing to wait for.
template<typename T>
T finish(Task<T> task)
{
    Pending<T> pending(std::move(task));
    return std::move(pending.outcome());
}

}
