#pragma once

#include "base/future.h"
#include "base/subscription.h"
#include "base/task.h"
#include "platform/interface.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace qorn::platform {

class EventLoop : public Interface {
public:
    virtual Subscription after(std::chrono::milliseconds, std::function<void()>) = 0;
    // Runs `work` on a small pool of threads, then `done` on the main thread.
    virtual void run_blocking(std::function<void()> work, std::function<void()> done) = 0;
    // Has the main thread run `callback` soon. Any thread may call it.
    virtual void post(std::function<void()> callback) = 0;
};

Task<> sleep(EventLoop&, std::chrono::milliseconds);

// Awaits blocking work. It runs to its end even if the task is cancelled, so it must own all that it touches.
template<typename Work, typename T = std::invoke_result_t<Work&>>
Task<T> in_pool(EventLoop& loop, Work work)
{
    struct Job {
        Work work;
        std::optional<T> value;
    };
    auto const job = std::make_shared<Job>(Job{std::move(work)});
    Future<T> outcome;
    loop.run_blocking([job] { job->value.emplace(job->work()); },
        [job, resolve = outcome.resolver()] { resolve(std::move(*job->value)); });
    co_return co_await outcome;
}

}
