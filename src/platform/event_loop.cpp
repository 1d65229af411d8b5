/*
 * Makes a timer awaitable: its callback resolves the future on which the task is suspended.
 */
#include "platform/event_loop.h"

#include <variant>

namespace qorn::platform {

Task<> sleep(EventLoop& loop, std::chrono::milliseconds duration)
{
    Future<std::monostate> elapsed;
    auto const timer = loop.after(duration, [resolve = elapsed.resolver()] { resolve({}); });
    co_await elapsed;
}

}
