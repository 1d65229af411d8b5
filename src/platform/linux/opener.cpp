#include "platform/linux/opener.h"

#include "platform/linux/glib.h"

#include <gio/gio.h>

namespace qorn::platform {
namespace {

// The target is an absolute address or path, so it cannot pass for an option. GLib reaps the child when it ends.
Result<void> run_xdg_open(std::string const& target)
{
    Ref<GSubprocess> const child(
        g_subprocess_new(G_SUBPROCESS_FLAGS_NONE, nullptr, "xdg-open", target.c_str(), nullptr));
    if (!child)
        return failure("xdg-open could not be started");
    return {};
}

}

Result<void> XdgOpener::open_url(Url const& url)
{
    return run_xdg_open(url.text);
}

Result<void> XdgOpener::open_path(Path const& path)
{
    std::error_code error;
    auto const existing = std::filesystem::canonical(path, error);
    if (error)
        return failure(system_error_text(error.value()));
    return run_xdg_open(existing);
}

}
