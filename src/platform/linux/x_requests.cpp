#include "platform/linux/x_requests.h"

namespace qorn::platform {

bool server_accepts(::Display* display, std::function<void()> const& requests)
{
    static bool refused = false;
    refused = false;
    auto const previous = XSetErrorHandler([](::Display*, XErrorEvent*) {
        refused = true;
        return 0;
    });
    requests();
    XSync(display, False);
    XSetErrorHandler(previous);
    return !refused;
}

}
