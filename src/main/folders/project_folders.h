#pragma once

#include "main/app.h"

#include <string>
#include <vector>

namespace qorn {

// The folders that the user linked to code projects, the latest first. A damaged list counts as empty.
std::vector<std::string> load_project_folders(App const&);

// Lets pages reach those folders again without asking.
void allow_project_folders(App&);

}
