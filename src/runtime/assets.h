#pragma once

#include "platform/web.h"

#include <string>
#include <string_view>

namespace qorn::runtime {

constexpr std::string_view app_scheme = "app";
constexpr std::string_view app_host = "localhost";

// The address of an embedded page.
std::string app_local_url(std::string_view page_path);

// Answers a request for one of the embedded pages' files, under the content-security policy.
platform::SchemeResponse serve_asset(platform::Url const&);

}
