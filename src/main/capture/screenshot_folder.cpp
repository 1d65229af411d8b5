/*
 * Prepares a place for one screenshot in a folder of the current user, and answers a path without
 * making the file. The folder is claimed first, and old files are removed only once that has
 * succeeded, so nothing is deleted in a folder that was refused.
 */
#include "main/capture/screenshot_folder.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qorn {

namespace {

using namespace std::chrono;

constexpr mode_t owner_only = 0700;

// Every user can write to the temporary folder, so the name may have been taken by someone who wants the pictures.
Result<void> claim_folder(Path const& folder)
{
    std::error_code error;
    // Makes only the parent. The folder itself is left to mkdir, which sets the mode and does not
    // follow a link of that name.
    std::filesystem::create_directories(folder.parent_path(), error);
    if (error)
        return failure(system_error_text(error.value()));

    struct stat status = {};
    // An existing folder is fine if it passes the check below. lstat looks at the name itself, so
    // a link to a folder is seen as a link and refused.
    if ((mkdir(folder.c_str(), owner_only) < 0 && errno != EEXIST) || lstat(folder.c_str(), &status) < 0)
        return failure(system_error_text(errno));
    if (!S_ISDIR(status.st_mode) || status.st_uid != geteuid())
        return failure(fmt::format("Папка для снимков занята ссылкой или чужим файлом: {}", folder.string()));
    // A folder from an earlier run may have other permissions, and the umask can take bits from
    // the mode given to mkdir.
    if (chmod(folder.c_str(), owner_only) < 0)
        return failure(system_error_text(errno));
    return {};
}

bool is_older_than_a_day(Path const& entry, system_clock::time_point now)
{
    struct stat status = {};
    if (lstat(entry.c_str(), &status) < 0)
        return false;
    auto const modified = system_clock::from_time_t(status.st_mtim.tv_sec) + nanoseconds(status.st_mtim.tv_nsec);
    // Compared in whole seconds: an age of 86400.9 seconds counts as 86400 and the file stays,
    // while 86401 is old. A time in the future gives a negative age, so that file stays too.
    return floor<seconds>(now - modified) > days(1);
}

void remove_old_files(Path const& folder, system_clock::time_point now)
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (is_older_than_a_day(entry->path(), now))
            unlink(entry->path().c_str());
    }
}

}

Result<Path> prepare_screenshot_path(Path const& temporary, system_clock::time_point now)
{
    auto const folder = temporary / "qorn-shots";
    return claim_folder(folder).map([&] {
        remove_old_files(folder, now);
        // The name is the time in milliseconds since 1970: 1.234567 seconds would give
        // snimok-1234.png.
        return folder / fmt::format("snimok-{}.png", floor<milliseconds>(now.time_since_epoch()).count());
    });
}

}
