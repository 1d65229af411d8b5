#pragma once

#include "base/future.h"
#include "base/signal.h"
#include "base/task.h"

#include <deque>
#include <utility>

namespace qorn::test {

// What the outside world says, in order. A test may give an answer before it is asked for, or keep the asker waiting.
template<typename T>
class Answers {
public:
    void give(T answer)
    {
        m_ready.push_back(std::move(answer));
        m_given.emit();
    }

    Task<T> next()
    {
        while (m_ready.empty()) {
            Future<bool> given;
            auto const listening = m_given.connect([resolve = given.resolver()] { resolve(true); });
            co_await given;
        }
        T answer = std::move(m_ready.front());
        m_ready.pop_front();
        co_return answer;
    }

private:
    std::deque<T> m_ready;
    Signal<> m_given;
};

}
