#pragma once

#include "base/json.h"
#include "base/result.h"
#include "base/task.h"
#include "main/app.h"

namespace qorn {

// Answers the `version` and `notes` of a newer release, which is kept for `update_install`, or null.
Task<Result<Json>> update_check(App&);

}
