#pragma once

#include "base/result.h"
#include "main/app.h"

namespace qorn {

constexpr platform::Size quick_window_size{720, 120};
constexpr platform::Size dictation_pill_size{300, 64};

// The quick window and the dictation pill. They are made once, hidden, so that a shortcut shows them without delay.
Result<void> open_floating_windows(App&);

void quick_resize(App&, double height);
void dictate_hide(App&);

}
