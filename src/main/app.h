#pragma once

#include "base/task.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

namespace qorn {

// The application's state. It lives on the main thread, and every command and handler is a plain function of it.
// Each concern adds the record of its own state here.
struct App {
    platform::Platform& platform;
    runtime::Runtime runtime;

    // Last, so that running work is cancelled while all that it uses still stands.
    TaskScope tasks;
};

}
