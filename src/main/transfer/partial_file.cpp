#include "main/transfer/partial_file.h"

#include "main/transfer/file_names.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>

namespace qorn {
namespace {

// Fails on anything that is there already, a symbolic link included.
constexpr int new_file = O_WRONLY | O_CREAT | O_EXCL;

bool is_taken(Path const& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}

PartialFile::PartialFile(Transfers& transfers, File file, Path path, Path destination, Path claimed_destination)
    : m_path(std::move(path))
    , m_destination(std::move(destination))
    , m_file(std::make_shared<File>(std::move(file)))
{
    transfers.claimed_paths.insert(m_path);
    transfers.claimed_paths.insert(claimed_destination);
    m_claim = Subscription([&transfers, claimed = std::array{m_path, claimed_destination}, is_kept = m_is_kept] {
        if (!*is_kept)
            unlink(claimed[0].c_str());
        for (auto const& each : claimed)
            transfers.claimed_paths.erase(transfers.claimed_paths.find(each));
    });
}

std::optional<PartialFile> PartialFile::beside(Transfers& transfers, Path const& destination)
{
    // By the folder's real path, so that two ways to one folder do not hide a clash.
    std::error_code error;
    auto const target = std::filesystem::canonical(destination.parent_path(), error) / destination.filename();
    if (error)
        return std::nullopt;

    auto path = partial_path(target);
    for (unsigned variant = 2; path == target || transfers.claimed_paths.contains(path); ++variant)
        path = partial_path(target, variant);

    unlink(path.c_str());
    auto file = File::open(path, new_file, 0666);
    if (!file)
        return std::nullopt;
    return PartialFile(transfers, std::move(*file), path, destination, target);
}

std::optional<PartialFile> PartialFile::temporary(
    Transfers& transfers, Path const& folder, int64_t milliseconds, std::string_view name)
{
    for (;; ++milliseconds) {
        auto const destination = folder / temporary_file_name(milliseconds, name);
        auto const path = partial_path(destination, destination == partial_path(destination) ? 2 : 1);
        if (is_taken(destination) || transfers.claimed_paths.contains(destination)
            || transfers.claimed_paths.contains(path))
            continue;
        if (auto file = File::open(path, new_file, 0600))
            return PartialFile(transfers, std::move(*file), path, destination, destination);
        if (!is_taken(path))
            return std::nullopt;
    }
}

}
