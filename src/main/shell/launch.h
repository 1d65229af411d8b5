#pragma once

#include "main/app.h"

#include <string>
#include <vector>

namespace qorn {

// A start at login asks for the tray icon alone.
bool is_hidden_start(std::vector<std::string> const& arguments);

// Answers links, second launches and the launcher from now on, and the links that started this process at once.
void listen_to_launches(App&);

}
