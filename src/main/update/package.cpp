/*
 * Unpacks a gzipped tar from memory into a map of contents by path. `place_of` vets each entry's
 * name and strips the top folder, and the first entry it refuses discards the whole package, so a
 * caller never gets part of one.
 */
#include "main/update/package.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace qorn {
namespace {

// None unless the entry is a plain file inside the top folder.
std::optional<Path> place_of(archive_entry* entry)
{
    auto const* const name = archive_entry_pathname(entry);
    // A hard link can carry the type of a regular file, so it needs a test of its own.
    if (!name || archive_entry_filetype(entry) != AE_IFREG || archive_entry_hardlink(entry))
        return std::nullopt;
    Path const path(name);
    auto const is_odd = [](Path const& part) { return part.empty() || part == "." || part == ".."; };
    // A name without a parent, such as `readme`, lies outside the top folder and is refused too.
    if (path.is_absolute() || !path.has_parent_path() || std::any_of(path.begin(), path.end(), is_odd))
        return std::nullopt;
    // Drops the first part: `app/lib/a.so` becomes `lib/a.so`.
    return path.lexically_relative(*path.begin());
}

}

Result<PackageFiles> unpack_package(std::string_view package)
{
    constexpr auto damaged = "The update package is damaged";
    std::unique_ptr<archive, decltype(&archive_read_free)> const reader(archive_read_new(), archive_read_free);
    archive_read_support_filter_gzip(reader.get());
    archive_read_support_format_tar(reader.get());
    if (archive_read_open_memory(reader.get(), package.data(), package.size()) != ARCHIVE_OK)
        return failure(damaged);

    PackageFiles files;
    while (true) {
        archive_entry* entry = nullptr;
        auto const status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF)
            return files;
        // Even a mere warning from the library counts as damage.
        if (status != ARCHIVE_OK)
            return failure(damaged);
        // Folders are not recorded. `stage_file` and `move_file` create those that the files need.
        if (archive_entry_filetype(entry) == AE_IFDIR)
            continue;

        auto const place = place_of(entry);
        if (!place)
            return failure("The update package holds a link or a path outside its folder");
        auto& content = files[*place];
        content.resize(archive_entry_size(entry));
        // An error gives a negative count and a truncated entry a smaller one, so one comparison
        // catches both.
        if (archive_read_data(reader.get(), content.data(), content.size()) != std::ssize(content))
            return failure(damaged);
    }
}

}
