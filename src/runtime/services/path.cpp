/*
 * Gives pages path helpers that work on text, apart from looking up the temporary folder.
 */
#include "runtime/services/services.h"

namespace qorn::runtime {

namespace {

Result<std::string> resolve_directory(Services& services, std::string_view directory)
{
    if (directory != "temp")
        return failure("unknown directory");
    return services.platform.application.folders().temporary.string();
}

std::string normalize(Services&, std::string_view path)
{
    // The disk is not consulted: "a/b/../c" becomes "a/c" even where b is a link to elsewhere.
    return Path(path).lexically_normal();
}

// A piece that begins with a slash continues the path like any other; it does not start it anew.
std::string join(Services& services, std::vector<std::string_view> const& pieces)
{
    std::string joined;
    for (auto const piece : pieces) {
        // Empty pieces add no slash. "a", "" and "/b" join to "a//b", which normalize turns into
        // "a/b".
        if (!joined.empty() && !piece.empty())
            joined += '/';
        joined += piece;
    }
    return normalize(services, joined);
}

}

void add_path_commands(Commands& commands, Services& services)
{
    commands.add("plugin:path|resolve_directory", resolve_directory, services, {"directory"});
    commands.add("plugin:path|normalize", normalize, services, {"path"});
    commands.add("plugin:path|join", join, services, {"paths"});
}

}
