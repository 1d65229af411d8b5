/*
 * Serves files from two zip archives linked into the program, one of resources and one of pages.
 * Both lookups go through unzip, which walks the archive anew each time; resource keeps what it
 * has unpacked.
 */
#include "runtime/resources.h"

#include <archive.h>
#include <archive_entry.h>

#include <map>
#include <memory>

// Zip archives; see cmake/Embed.cmake.
extern "C" char const qorn_resources_begin[], qorn_resources_end[], qorn_pages_begin[], qorn_pages_end[];

namespace qorn::runtime {

namespace {

std::optional<std::string> unzip(std::string_view zip, std::string_view path)
{
    std::unique_ptr<archive, decltype(&archive_read_free)> const reader(archive_read_new(), archive_read_free);
    // The seekable reader uses the directory at the archive's end, so an entry's size is known
    // before its data is read.
    archive_read_support_format_zip_seekable(reader.get());
    if (archive_read_open_memory(reader.get(), zip.data(), zip.size()) != ARCHIVE_OK)
        return std::nullopt;

    archive_entry* entry = nullptr;
    while (archive_read_next_header(reader.get(), &entry) == ARCHIVE_OK) {
        if (archive_entry_filetype(entry) != AE_IFREG || archive_entry_pathname(entry) != path)
            continue;
        std::string content(archive_entry_size(entry), '\0');
        if (archive_read_data(reader.get(), content.data(), content.size()) != std::ssize(content))
            return std::nullopt;
        return content;
    }
    return std::nullopt;
}

}

std::string_view resource(std::string_view path)
{
    // Entries of a map stay in place as it grows, so the views handed out stay valid. An absent
    // file is remembered as empty.
    static std::map<std::string, std::string> unpacked;
    auto const [entry, is_new] = unpacked.try_emplace(std::string(path));
    if (is_new)
        entry->second = unzip({qorn_resources_begin, qorn_resources_end}, path).value_or("");
    return entry->second;
}

Json json_resource(std::string_view path)
{
    return Json::parse(resource(path));
}

// Keeps nothing, and unlike resource tells an absent file from an empty one.
std::optional<std::string> page_file(std::string_view path)
{
    return unzip({qorn_pages_begin, qorn_pages_end}, path);
}

}
