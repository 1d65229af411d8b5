#pragma once

#include "base/result.h"
#include "base/task.h"
#include "main/app.h"

namespace qorn {

// Downloads, verifies and installs the update that was found last, then restarts. It answers only a failure.
Task<Result<void>> update_install(App&, runtime::Channel on_progress);

// Makes a running download fail with "cancelled". Once the install has begun, it does nothing.
void update_cancel(App&);

}
