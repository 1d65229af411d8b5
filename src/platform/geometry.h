#pragma once

namespace qorn::platform {

// All in logical points, from the top left corner of the desktop.

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(Point const&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(Size const&) const = default;
};

struct Rect {
    Point origin;
    Size size;
    bool operator==(Rect const&) const = default;
};

struct Monitor {
    Rect bounds;
    Rect work_area; // without panels and docks
    int scale = 1;
};

}
