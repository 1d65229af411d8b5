/*
 * Gives each download a partial file to write to, and clears away those that ended runs left
 * behind. Both ways of making one pick a free name, create the file, lock it, and then enter its
 * path and its destination in the shared Transfers. The entries last as long as the claim in the
 * PartialFile, and later picks check against them. The cleanup goes by name, owner and lock
 * instead, as it must also judge files of other processes.
 */
#include "main/transfer/partial_file.h"

#include "main/transfer/file_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qorn {
namespace {

// Fails on anything that is there already, a symbolic link included.
constexpr int new_file = O_WRONLY | O_CREAT | O_EXCL;

constexpr auto const* unwritable = "Не удалось записать файл в эту папку";

bool is_taken(Path const& path)
{
    std::error_code error;
    // The link itself is looked at, so a link that leads nowhere still counts as taken.
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

bool is_claimed(Transfers const& transfers, Path const& path)
{
    return transfers.partial_paths.contains(path) || transfers.destinations.contains(path);
}

constexpr std::string_view own_prefix = "qorn-";
constexpr std::string_view partial_ending = ".part-qorn";

bool is_owned(Path const& path, mode_t kind)
{
    struct stat status = {};
    // With lstat a link has a kind of its own, so one that points to our file or folder is not
    // taken for it.
    return lstat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == kind && status.st_uid == geteuid();
}

// Others can write to the temporary folder, but not replace what we own there. A running download holds its lock.
void remove_if_abandoned(Path const& path)
{
    if (!path.filename().native().ends_with(partial_ending) || !is_owned(path, S_IFREG))
        return;
    // The path could change between the check and the opening, so the flags keep a link from being
    // followed and a pipe from blocking. The lock is still held while the name is removed.
    if (auto const file = File::open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK); file && file->try_lock())
        unlink(path.c_str());
}

}

void remove_abandoned_partial_files(Path const& temporary)
{
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::directory_iterator entry(temporary, error), end; !error && entry != end; entry.increment(error)) {
        auto const& path = entry->path();
        if (!path.filename().native().starts_with(own_prefix))
            continue;
        remove_if_abandoned(path);
        if (!is_owned(path, S_IFDIR))
            continue;
        // Links are not followed, so nothing outside the folder is reached.
        std::error_code inner_error;
        // In a folder of ours the prefix is no longer asked for, only the ending, the owner and a
        // free lock.
        for (fs::recursive_directory_iterator inner(path, inner_error), inner_end; !inner_error && inner != inner_end;
             inner.increment(inner_error))
            remove_if_abandoned(inner->path());
    }
}

PartialFile::PartialFile(Transfers& transfers, File file, Path path, Path destination, Path claimed_destination)
    : m_path(std::move(path))
    , m_destination(std::move(destination))
    , m_file(std::make_shared<File>(std::move(file)))
{
    transfers.partial_paths.insert(m_path);
    transfers.destinations.insert(claimed_destination);
    // Holds copies of the paths, since the PartialFile may be moved, and shares the flag, so that
    // a later keep() still reaches it. Transfers is held by reference and must outlive the claim.
    m_claim = Subscription([&transfers, path = m_path, claimed_destination, is_kept = m_is_kept] {
        if (!*is_kept)
            unlink(path.c_str());
        // Erasing by iterator takes out one entry. Erasing by value would also drop the equal
        // entry of another download to the same destination.
        transfers.partial_paths.erase(transfers.partial_paths.find(path));
        transfers.destinations.erase(transfers.destinations.find(claimed_destination));
    });
}

Result<PartialFile> PartialFile::beside(Transfers& transfers, Path const& destination)
{
    // By the folder's real path, so that two ways to one folder do not hide a clash.
    std::error_code error;
    auto const target = std::filesystem::canonical(destination.parent_path(), error) / destination.filename();
    if (error)
        return failure(unwritable);
    if (transfers.partial_paths.contains(target))
        return failure("Этот файл ещё скачивается - сохраните под другим именем");

    auto path = partial_path(target);
    // A destination that itself ends in ".part-qorn" would be its own partial file:
    // "clip.part-qorn" gives "clip.part-qorn" again, so the second variant, "clip.2.part-qorn", is
    // used.
    for (unsigned variant = 2; path == target || is_claimed(transfers, path); ++variant)
        path = partial_path(target, variant);

    // What is left under this name would make the exclusive opening fail. The loop above has
    // already passed over the names that running downloads of this process hold.
    unlink(path.c_str());
    auto file = File::open(path, new_file, 0666);
    if (!file)
        return failure(unwritable);
    file->try_lock();
    return PartialFile(transfers, std::move(*file), path, destination, target);
}

Result<PartialFile> PartialFile::temporary(
    Transfers& transfers, Path const& folder, int64_t milliseconds, std::string_view name)
{
    std::error_code error;
    auto const real_folder = std::filesystem::canonical(folder, error);
    if (error)
        return failure(unwritable);
    // A clash moves on to the next millisecond, which changes both names together.
    for (;; ++milliseconds) {
        auto const destination = real_folder / temporary_file_name(milliseconds, name);
        auto const path = partial_path(destination, destination == partial_path(destination) ? 2 : 1);
        if (is_taken(destination) || is_claimed(transfers, destination) || is_claimed(transfers, path))
            continue;
        if (auto file = File::open(path, new_file, 0600)) {
            file->try_lock();
            return PartialFile(transfers, std::move(*file), path, destination, destination);
        }
        // If the name exists now, someone took it after the check, and the next one is tried. If
        // not, the folder itself refuses the file, and going on would never end.
        if (!is_taken(path))
            return failure(unwritable);
    }
}

}
