#pragma once

#include <X11/Xlib.h>

#include <functional>

namespace qorn::platform {

// Sends the requests and waits for the server's verdict. It reports a refusal later and to a handler of the whole
// process, which the toolkit has made fatal for its own connection.
bool server_accepts(::Display*, std::function<void()> const& requests);

}
