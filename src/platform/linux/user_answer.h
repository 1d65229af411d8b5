#pragma once

#include "base/future.h"
#include "base/task.h"
#include "platform/linux/event_loop.h"

namespace qorn::platform {

// The outcome of a dialog or a menu; the first one given wins. The task resumes in a later turn of the loop, never
// inside the widget's own signal or the destructor of its window.
template<typename T>
class UserAnswer {
public:
    void give(T value)
    {
        if (std::exchange(m_given, true))
            return;
        m_timer = start_timer({}, [resolve = m_future.resolver(), answer = std::move(value)] { resolve(answer); });
    }

    Task<T> given() { co_return co_await m_future; }

private:
    bool m_given = false;
    Future<T> m_future;
    Subscription m_timer;
};

}
