#pragma once

#include "base/file.h"
#include "base/result.h"
#include "base/task.h"

#include <string>
#include <vector>

namespace qorn::platform {

// See `Application::run_as_administrator`.
Task<Result<void>> run_through_pkexec(Path program, std::vector<std::string> arguments, std::string input);

}
