#include "platform/linux/screen_capture.h"

#include "platform/linux/async.h"
#include "platform/linux/glib.h"

#include <gio/gio.h>

namespace qorn::platform {

Task<Result<bool>> MaimScreenCapture::select_into(Path file, CaptureMode mode)
{
    // A press that moves less than the tolerance chooses the window under it; a longer one draws an area.
    auto const* const tolerance = mode == CaptureMode::Window ? "--tolerance=9999999" : "--tolerance=2";
    GlibError error;
    // The path is absolute, so it cannot pass for an option.
    Ref<GSubprocess> const tool(g_subprocess_new(G_SUBPROCESS_FLAGS_NONE, error.out(), "maim", "--select", tolerance,
        "--hidecursor", "--quiet", "--format=png", file.c_str(), nullptr));
    if (!tool)
        co_return failure(error.message());
    // The tool holds the pointer and the keyboard, so it must not outlive the task that waits for it.
    Subscription const ending([process = tool.get()] { g_subprocess_force_exit(process); });

    AsyncCall call;
    g_subprocess_wait_check_async(tool.get(), call.cancellable(), AsyncCall::ready, call.data());
    auto const result = co_await call.result();
    co_return g_subprocess_wait_check_finish(tool.get(), result.get(), nullptr) != FALSE;
}

}
