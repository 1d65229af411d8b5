#pragma once

#include "base/file.h"
#include "base/result.h"

#include <chrono>

namespace qorn {

// Makes the screenshot folder inside `temporary`, clears it of what is older than a day, and names the next picture.
Result<Path> prepare_screenshot_path(Path const& temporary, std::chrono::system_clock::time_point now);

}
