#pragma once

#include "base/result.h"

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qorn {

using Path = std::filesystem::path;

// An open file. Errors are the system's descriptions, always in English: pages recognise them by their words.
class File {
public:
    // `flags` and `mode` are those of open(2).
    static Result<File> open(Path const&, int flags, mode_t mode = 0600);

    File(File&&) noexcept;
    File& operator=(File) noexcept;
    ~File();

    Result<uint64_t> size() const;
    bool is_regular() const;
    // Fills the buffer unless the file ends first; answers how much was read.
    Result<size_t> read(std::span<char> buffer) const;
    Result<void> write(std::string_view) const;
    // Forces what was written onto the disk.
    Result<void> flush() const;
    // Some file systems, such as NFS, tell only here that a write failed.
    Result<void> close();
    // An advisory lock that lasts while the file is open. False while another open file holds one.
    bool try_lock() const;

private:
    explicit File(int descriptor);

    int m_descriptor;
};

std::string system_error_text(int error_number);

Result<std::string> read_file(Path const&);

// Reads a file of the application's own, which must be a regular file of at most `limit` bytes. A link is not
// followed, so no other file is read in its place, and a FIFO or a device is never opened, so nothing waits for a
// writer. None when there is no such file.
Result<std::optional<std::string>> read_own_file(Path const&, uint64_t limit);

// For a file of ours that cannot be used, which the next write would replace: logs why, and keeps a regular file
// beside under a free name such as "folders.json.unreadable". Other kinds are left as they are. Answers the new path.
std::optional<Path> keep_unusable_file(Path const&, std::string_view fault);

// Replaces the file, creating its folder if need be. Only the owner can read it, and it is never seen half written.
Result<void> write_private_file(Path const&, std::string_view content);

// Likewise, unless the file is a regular one of its own that holds that content already.
Result<void> write_private_file_if_changed(Path const&, std::string_view content);

}
