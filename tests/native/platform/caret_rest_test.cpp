#include "platform/linux/caret_rest.h"

#include <gtest/gtest.h>

namespace qorn::platform {
namespace {

using namespace std::chrono_literals;
using Clock = CaretPhase::Clock;

constexpr auto half = 600ms;
// What the engine was seen to take beyond the pace: it toggles at the next frame.
constexpr auto late = 19ms;

struct Caret {
    CaretPhase phase;
    Clock::time_point now{std::chrono::hours(1)};

    Caret() { phase.restart(now, half); }

    // The repaint of a toggle: whether it is taken to have drawn the caret.
    bool toggle() { return repaint(half + late); }
    bool repaint(Clock::duration after)
    {
        now += after;
        return phase.repainted(now);
    }
};

TEST(CaretPhase, TakesTheTogglesInTurnFromADrawnStart)
{
    Caret caret;
    for (int toggle = 1; toggle <= 20; ++toggle)
        EXPECT_EQ(caret.toggle(), toggle % 2 == 0) << toggle;
}

TEST(CaretPhase, FollowsAPaceOfItsOwn)
{
    Caret caret;
    caret.phase.restart(caret.now, 265ms);
    for (int toggle = 1; toggle <= 10; ++toggle)
        EXPECT_EQ(caret.repaint(265ms + 4ms), toggle % 2 == 0) << toggle;
}

TEST(CaretPhase, CountsTheTogglesHiddenInTheRepaintsOfThePage)
{
    Caret caret;
    EXPECT_FALSE(caret.toggle());
    // Three toggles' worth of a changing page, at 60 Hz.
    auto const busy = 3 * (half + late);
    for (auto elapsed = 0ms; elapsed < busy; elapsed += 16ms)
        EXPECT_FALSE(caret.repaint(16ms));
    auto const rest = 4 * (half + late) - busy + late / 2;
    // The fourth toggle since the one before the page changed.
    EXPECT_FALSE(caret.repaint(rest));
    EXPECT_TRUE(caret.toggle());
}

TEST(CaretPhase, TakesAToggleOffTheBeatForTheFirstAfterAnUnheardStart)
{
    Caret caret;
    // The page is laid out, and the caret drawn anew in its new place, halfway to what would have been a toggle.
    for (int frame = 0; frame < 30; ++frame)
        caret.repaint(16ms);
    caret.now = caret.now - 30 * 16ms + 550ms;
    EXPECT_FALSE(caret.repaint(half + late));
    EXPECT_TRUE(caret.toggle());
    EXPECT_FALSE(caret.toggle());
}

TEST(CaretPhase, IgnoresARepaintBetweenToggles)
{
    Caret caret;
    EXPECT_FALSE(caret.repaint(200ms));
    EXPECT_FALSE(caret.repaint(half + late - 200ms));
    EXPECT_TRUE(caret.toggle());
}

}
}
