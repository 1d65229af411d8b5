#pragma once

#include "base/result.h"
#include "base/task.h"
#include "main/app.h"
#include "runtime/page.h"

#include <optional>
#include <string>

// Both fetch a file of the service with the token, and report {got, total} after every 2 MiB.
namespace qorn {

// To where the user says. Answers the path, or none when the dialog is dismissed.
Task<Result<std::optional<std::string>>> download_save(App&, runtime::Caller, std::string url,
    std::optional<std::string> token, std::string name, runtime::Channel on_progress);

// To the temporary folder, and from there to the default application.
Task<Result<void>> download_open(
    App&, std::string url, std::optional<std::string> token, std::string name, runtime::Channel on_progress);

}
