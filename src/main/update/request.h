#pragma once

#include "base/result.h"
#include "base/task.h"
#include "platform/http.h"

#include <memory>
#include <string>
#include <string_view>

// The updater's requests, and the English texts of their failures. The page sorts those by their words.
namespace qorn {

// A GET without the session's token. A redirect may not lead from https to anything less.
Task<Result<std::unique_ptr<platform::HttpResponse>>> send_updater_request(
    platform::HttpClient&, platform::Url, std::string accept);

std::string unanswered_text(platform::Url const&, std::string_view reason);
std::string unreadable_text(platform::Url const&, std::string_view reason);
std::string refused_download_text(int status);

}
