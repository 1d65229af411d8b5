/*
 * Drives coroutine tasks by hand: emitting on a signal resolves the future a task waits for and
 * resumes it, while the scope owns the running tasks. Reference counts show when a task's
 * arguments are released.
 */
#include "base/future.h"
#include "base/signal.h"
#include "base/task.h"

#include <gtest/gtest.h>

namespace qorn {
namespace {

Task<int> next_number(Signal<int>& numbers)
{
    Future<int> number;
    auto const listening = numbers.connect(number.resolver());
    co_return co_await number;
}

Task<> add_two_numbers(Signal<int>& numbers, std::shared_ptr<int> sum)
{
    *sum += co_await next_number(numbers);
    *sum += co_await next_number(numbers);
}

Task<int> one()
{
    co_return 1;
}

Task<> count_to(int limit, int& count)
{
    while (count < limit)
        count += co_await one();
}

TEST(Task, ResumesWithEachValueAndLetsGoOfItsArgumentsAtTheEnd)
{
    Signal<int> numbers;
    auto const sum = std::make_shared<int>();
    TaskScope scope;
    scope.spawn(add_two_numbers(numbers, sum));
    for (int const number : {1, 20, 300})
        numbers.emit(number);
    // The first two values end the task, 1 + 20 = 21, so 300 finds no listener.
    EXPECT_EQ(*sum, 21);
    EXPECT_EQ(sum.use_count(), 1);
}

TEST(Task, IsCancelledWithItsScope)
{
    Signal<int> numbers;
    auto const sum = std::make_shared<int>();
    TaskScope scope;
    scope.spawn(add_two_numbers(numbers, sum));
    scope.cancel_all();
    numbers.emit(1);
    EXPECT_EQ(*sum, 0);
    EXPECT_EQ(sum.use_count(), 1);
}

TEST(Task, UsesNoStackForTasksThatEndAtOnce)
{
    int count = 0;
    // The scope is a temporary and is gone after this line, so the count is full only if the whole
    // loop ran inside spawn.
    TaskScope().spawn(count_to(200'000, count));
    EXPECT_EQ(count, 200'000);
}

TEST(Signal, SurvivesListenersThatEndOthersAndTheSignal)
{
    auto signal = std::make_unique<Signal<>>();
    Subscription second;
    auto const first = signal->connect([&] {
        // Both happen in the middle of the emit that is calling this listener.
        second = {};
        signal.reset();
    });
    second = signal->connect([] { ADD_FAILURE() << "an ended listener was called"; });
    signal->emit();
    EXPECT_FALSE(signal);
}

}
}
