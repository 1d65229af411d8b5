#pragma once

#include "base/result.h"
#include "platform/url.h"

#include <string>
#include <string_view>

namespace qorn::browser {

// An address as the agent or the user typed it.
Result<platform::Url> normalize_agent_url(platform::UrlParser const&, std::string_view input);

// Every load, redirect and new window of a tab has to pass this.
bool is_allowed_navigation(platform::Url const&);

// Empty when the address has none, or is none.
std::string host_of(platform::UrlParser const&, std::string_view address);

// In lower case and without trailing dots, which name the same host.
std::string plain_host(std::string_view host);

}
