#pragma once

#include "base/json.h"
#include "base/result.h"
#include "base/task.h"
#include "main/app.h"
#include "runtime/page.h"

#include <optional>
#include <string>

namespace qorn {

// Posts a file to the service, raw or, with `form`, as a multipart form. Reports {sent, total} and answers
// {status, body}: what a status means is the caller's business.
Task<Result<Json>> upload_file(App&, std::string url, std::optional<std::string> token, std::string path,
    std::optional<std::string> content_type, std::string id, std::optional<Json> form, runtime::Channel on_progress);

void upload_cancel(App&, std::string id);

}
