#include "platform/linux/opener.h"

#include "platform/linux/async.h"
#include "platform/linux/event_loop.h"
#include "platform/linux/glib.h"

#include <gio/gio.h>

namespace qorn::platform {
namespace {

// On a plain window manager xdg-open lives as long as the application that it started, but it gives up quickly.
constexpr std::chrono::milliseconds time_to_refuse{2000};

// The target is an absolute address or path, so it cannot pass for an option. GLib reaps the child when it ends.
Result<Ref<GSubprocess>> start_xdg_open(std::string const& target)
{
    Ref<GSubprocess> child(g_subprocess_new(G_SUBPROCESS_FLAGS_NONE, nullptr, "xdg-open", target.c_str(), nullptr));
    if (!child)
        return failure("xdg-open could not be started");
    return child;
}

Task<bool> refuses(Ref<GSubprocess> child)
{
    Future<bool> refused;
    auto const patience = start_timer(time_to_refuse, [resolve = refused.resolver()] { resolve(false); });
    auto ended = [resolve = refused.resolver()](GObject* process, GAsyncResult* result) {
        resolve(!g_subprocess_wait_check_finish(G_SUBPROCESS(process), result, nullptr));
    };
    g_subprocess_wait_check_async(child.get(), nullptr, AsyncCallback::ready, AsyncCallback::data(std::move(ended)));
    co_return co_await refused;
}

}

Result<void> XdgOpener::open_url(Url const& url)
{
    return start_xdg_open(url.text).map([](auto const&) {});
}

Task<Result<void>> XdgOpener::open_path(Path path)
{
    std::error_code error;
    auto const existing = std::filesystem::canonical(path, error);
    if (error)
        co_return failure(system_error_text(error.value()));
    auto child = start_xdg_open(existing);
    if (!child)
        co_return failure(child.error());
    auto const refused = co_await refuses(std::move(*child));
    if (refused)
        co_return failure("no application opened the file");
    co_return {};
}

}
