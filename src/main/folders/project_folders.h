#pragma once

#include "main/app.h"

#include <optional>
#include <string>
#include <vector>

namespace qorn {

// The folders that the user linked to code projects, the latest first. A damaged list counts as empty.
std::vector<std::string> load_project_folders(App const&);

// Lets pages reach those folders again without asking.
void allow_project_folders(App&);

// Asks the user for a folder, opens it to the pages and remembers it. Nothing when they cancel.
Task<std::optional<std::string>> project_folder_pick(App&, runtime::Caller);

}
