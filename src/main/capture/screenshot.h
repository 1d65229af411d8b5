#pragma once

#include "base/file.h"
#include "base/result.h"
#include "base/task.h"
#include "main/app.h"

#include <optional>
#include <string>

namespace qorn {

struct CaptureSettings {
    platform::CaptureMode mode = platform::CaptureMode::Area;
    // A picture brings the main window forward even if it was hidden before.
    bool show_after = false;
};

// Gets the main and quick windows out of the way and lets the user take a screenshot.
// Answers the path of the PNG file, or none when the user cancels.
Task<Result<std::optional<std::string>>> capture_screen(App&, CaptureSettings);

Task<Result<std::optional<std::string>>> screenshot_capture(App&);

}
