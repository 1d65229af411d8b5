#include "main/shell/placement.h"

#include <gtest/gtest.h>

namespace qorn {

namespace {

using platform::Rect;
using platform::Size;

TEST(Placement, MainWindowTakesNineTenthsOfTheWorkAreaWithinBounds)
{
    std::vector<std::pair<Size, Size>> const cases{
        {{1440, 875}, {1280, 787}},
        {{1920, 1055}, {1280, 840}},
        {{1024, 743}, {921, 668}},
        {{790, 500}, {720, 480}},
    };
    for (auto const& [area, expected] : cases)
        EXPECT_EQ(main_window_size(platform::Monitor{.work_area = {{0, 25}, area}}), expected) << area.width;
    EXPECT_EQ(main_window_size(std::nullopt), (Size{1280, 840}));
}

TEST(Placement, WindowIsShrunkAndMovedIntoTheWorkArea)
{
    struct Case {
        char const* name;
        Rect work_area, outer;
        Size inner;
        Placement expected;
    };
    Rect const large{{0, 25}, {1920, 1055}};
    std::vector<Case> const cases{
        {"inside", large, {{50, 60}, {860, 780}}, {860, 750}, {{50, 60}, {860, 750}}},
        {"past the corner", large, {{1500, 900}, {860, 780}}, {860, 750}, {{1060, 300}, {860, 750}}},
        {"too large", {{0, 25}, {1280, 775}}, {{9, 90}, {1400, 900}}, {1396, 870}, {{0, 25}, {1276, 745}}},
        {"left monitor", {{-1920, 0}, {1920, 1080}}, {{-100, -9}, {860, 780}}, {860, 750}, {{-860, 0}, {860, 750}}},
        {"tiny monitor", {{0, 0}, {1000, 150}}, {{10, 10}, {860, 780}}, {860, 750}, {{10, 0}, {860, 200}}},
    };
    for (auto const& [name, work_area, outer, inner, expected] : cases)
        EXPECT_EQ(fit_into(work_area, outer, inner), expected) << name;
}

}

}
