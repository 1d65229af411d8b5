#pragma once

#include "platform/url.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qorn::browser {

// Banks, state services, tax, payment and exchange sites: the agent may look there, and only the user may act.
bool is_sensitive_host(std::span<std::string const> user_domains, std::string_view host);

// The usable entries of the service's list, in the form that hosts have.
std::vector<std::string> clean_domains(platform::UrlParser const&, std::span<std::string const> domains);

}
