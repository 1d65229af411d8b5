#pragma once

#include <string_view>

namespace qorn::browser {

// The text of page_script.js.
extern std::string_view const agent_page_script;

}
