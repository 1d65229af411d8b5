#include "base/task.h"

namespace qorn {

namespace {

// Hands the finished task's frame back at once, so that its arguments do not linger until the next spawn.
Task<> run_and_release(Task<> task)
{
    auto running = std::move(task);
    co_await running;
}

}

void TaskScope::spawn(Task<> task)
{
    m_tasks.remove_if([](Task<> const& spawned) { return spawned.m_frame.done(); });
    m_tasks.push_back(run_and_release(std::move(task)));
    m_tasks.back().m_frame.resume();
}

}
