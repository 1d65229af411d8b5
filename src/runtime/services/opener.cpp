/*
 * Opens web addresses and files outside the application for a page, each after a check against its
 * own grants.
 */
#include "runtime/services/services.h"

namespace qorn::runtime {

namespace {

Result<void> open_url(Services& services, std::string_view address)
{
    return check_url(services.grants.open_url, services.platform.urls, address).and_then([&](auto const& url) {
        return services.platform.opener.open_url(url);
    });
}

// Opening can mean running, so this has a scope of its own, which nothing widens.
Task<Result<void>> open_path(Services& services, std::string_view path)
{
    // Built from the open_path grants instead of services.file_scope, so a file dropped on a
    // window does not become openable by that.
    FileScope const scope(services.grants.open_path, services.grants.denied_paths);
    auto const real = scope.check(path);
    if (!real)
        co_return failure(real.error());
    // Opens the path that the check returned, not the text the page sent.
    co_return co_await services.platform.opener.open_path(*real);
}

}

void add_opener_commands(Commands& commands, Services& services)
{
    commands.add("plugin:opener|open_url", open_url, services, {"url"});
    commands.add("plugin:opener|open_path", open_path, services, {"path"});
}

}
