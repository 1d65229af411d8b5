#pragma once

#include "platform/web.h"

#include <string>
#include <string_view>

namespace qorn::browser {

// Why a page did not come, in a sentence for the user and the agent alike.
std::string failure_reason(platform::LoadFailure::Cause);

// Told to the agent in place of a page.
std::string failure_text(std::string_view reason);

// What the tab shows in place of the page: the reason, the address it was sent to, and a way to load it again.
std::string failure_page(std::string_view url, std::string_view reason);

}
