/*
 * Lets pages look at, list, read and write files within the file scope. A command enters through
 * reading or writing, templates that wrap a plain blocking function: they check the path first,
 * then run the function in the pool on the resolved path. Writes pass through check_target as
 * well, which refuses more places and decides how private a new file or folder is.
 */
#include "runtime/services/services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace qorn::runtime {

namespace {

namespace fs = std::filesystem;

auto system_failure(std::error_code error)
{
    return failure(system_error_text(error.value()));
}

Json kind_of(fs::file_status status)
{
    return {{"isFile", is_regular_file(status)}, {"isDirectory", is_directory(status)}};
}

Result<Json> describe(Path const& path)
{
    std::error_code error;
    auto const status = fs::status(path, error);
    auto info = kind_of(status);
    // If the status is that of a regular file, error is still clear here, so afterwards it tells
    // of whichever call failed.
    info["size"] = is_regular_file(status) ? fs::file_size(path, error) : 0;
    if (error)
        return system_failure(error);
    return info;
}

Result<Json> list(Path const& folder)
{
    auto entries = Json::array();
    std::error_code error;
    for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator(); it.increment(error)) {
        // An entry that vanishes meanwhile is listed as neither file nor folder, and does not fail
        // the whole listing. A link is listed the same way, as it is not followed.
        std::error_code vanished;
        auto entry = kind_of(it->symlink_status(vanished));
        entry["name"] = it->path().filename();
        entries.push_back(std::move(entry));
    }
    if (error)
        return system_failure(error);
    return entries;
}

Result<Bytes> read_bytes(Path const& path)
{
    // Opening a pipe would hold one of the pool's threads for ever.
    if (std::error_code missing; fs::is_other(path, missing))
        return failure("not a regular file");
    return read_file(path).map([](std::string content) { return Bytes{std::move(content)}; });
}

template<typename T, Result<T> (*work)(Path const&)>
Task<Result<T>> reading(Services& services, std::string_view path)
{
    auto const real = services.file_scope.check(path);
    if (!real)
        co_return failure(real.error());
    // The job owns a copy of the resolved path and does not use the text that the page sent.
    auto job = [path = *real] { return work(path); };
    co_return co_await platform::in_pool(services.platform.loop, std::move(job));
}

struct Target {
    Path path;
    bool is_private = false; // else the user's umask decides
    bool is_in_shared_folder = false;
};

// Anyone can put a link or a folder under a name that we are about to use in the temporary folder.
bool is_planted(Path const& temporary, Path const& path)
{
    if (!is_within(temporary, path))
        return false;
    // Only the first name below the temporary folder is looked at: "/tmp/a" for "/tmp/a/b". lstat
    // shows a link itself and not what it leads to, and a name that does not exist yet passes.
    auto const entry = temporary / *path.lexically_relative(temporary).begin();
    struct stat status = {};
    return lstat(entry.c_str(), &status) == 0 && (S_ISLNK(status.st_mode) || status.st_uid != geteuid());
}

Result<Target> check_target(Services const& services, Path const& path)
{
    auto const real = services.file_scope.check(path);
    if (!real)
        return failure(real.error());
    auto const& folders = services.platform.application.folders();
    auto const resolved = [](Path const& folder) { return real_path(folder).value_or(folder); };
    auto const temporary = resolved(folders.temporary);
    // Once a path is resolved, the names of its links are gone from it. So the path as given is
    // examined too, against the temporary folder as it was given.
    if (is_planted(folders.temporary, path.lexically_normal()) || is_planted(temporary, *real))
        return forbidden_path(path);
    // The application's own files lie here. One lists the linked folders, so writing it would widen the scope at will.
    if (real->parent_path() == resolved(folders.data))
        return forbidden_path(path);

    // Below these folders new files get mode 0600 and new folders 0700. Only a direct child of the
    // temporary folder counts as shared, because a folder in there has just been found to be this
    // user's own.
    auto const private_folders = {temporary, folders.config, folders.data, folders.cache, folders.log};
    return Target{
        .path = *real,
        .is_private =
            std::ranges::any_of(private_folders, [&](auto& folder) { return is_within(resolved(folder), *real); }),
        .is_in_shared_folder = real->parent_path() == temporary,
    };
}

// Makes each missing level from the root down: "/", "/a", then "/a/b". Trying first and looking
// afterwards means that a folder which already exists, or appears meanwhile, is no error.
Result<void> make_levels(Target const& target, Bytes const&)
{
    Path level;
    for (auto const& name : target.path) {
        level /= name;
        if (mkdir(level.c_str(), target.is_private ? 0700 : 0777) == 0)
            continue;
        // Kept at once, because the status call below may overwrite errno.
        auto const error = errno;
        if (std::error_code missing; !is_directory(fs::symlink_status(level, missing)))
            return failure(system_error_text(error));
    }
    return {};
}

Result<void> write_bytes(Target const& target, Bytes const& content)
{
    // Where others can write, only a file that we have just made is known to be ours alone.
    if (target.is_in_shared_folder)
        unlink(target.path.c_str());
    // O_EXCL makes the open fail if the name has come back since the unlink. O_NOFOLLOW refuses a
    // link as the last name, and O_NONBLOCK makes opening a pipe without a reader fail where it
    // would otherwise wait.
    int const flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | (target.is_in_shared_folder ? O_EXCL : O_TRUNC);
    // The mode counts only when the file is created; an existing one keeps its own.
    return File::open(target.path, flags, target.is_private ? 0600 : 0666).and_then([&](File const& file) {
        return file.write(content.data);
    });
}

template<Result<void> (*work)(Target const&, Bytes const&)>
Task<Result<void>> writing(Services& services, std::string_view path, Bytes body)
{
    auto const target = check_target(services, path);
    if (!target)
        co_return failure(target.error());
    auto job = [target = *target, body = std::move(body)] { return work(target, body); };
    co_return co_await platform::in_pool(services.platform.loop, std::move(job));
}

}

void add_fs_commands(Commands& commands, Services& services)
{
    commands.add("plugin:fs|stat", reading<Json, describe>, services, {"path"});
    commands.add("plugin:fs|read_dir", reading<Json, list>, services, {"path"});
    commands.add("plugin:fs|read_file", reading<Bytes, read_bytes>, services, {"path"});
    commands.add("plugin:fs|mkdir", writing<make_levels>, services, {"path"});
    commands.add("plugin:fs|write_file", writing<write_bytes>, services, {"path"});
}

}
