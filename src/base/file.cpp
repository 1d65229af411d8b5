/*
 * Gives a file descriptor a single owner, and builds reading and replacing of whole files on it. A
 * failed system call comes back as English text made from errno. For the application's own files,
 * the reader checks the kind of file both before and after opening, and the writer fills a
 * temporary file, then renames it over the target, so the old content stays in place until the new
 * is complete.
 */
#include "base/file.h"

#include "base/log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>

namespace qorn {

namespace {

auto last_failure()
{
    // Reads errno, so call it straight after the failure, before another call can change the
    // number.
    return failure(system_error_text(errno));
}

std::string_view kind_of(mode_t mode)
{
    if (S_ISLNK(mode))
        return "a symbolic link";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    return "not a regular file";
}

}

std::string system_error_text(int error_number)
{
    // The "C" locale keeps the words English whatever locale the process has set. It is made on
    // the first call and kept until the process ends.
    static auto* const english = newlocale(LC_ALL_MASK, "C", nullptr);
    return strerror_l(error_number, english);
}

Result<File> File::open(Path const& path, int flags, mode_t mode)
{
    // With O_CLOEXEC, a program started by exec does not inherit the descriptor.
    int const descriptor = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    if (descriptor < 0)
        return last_failure();
    return File(descriptor);
}

File::File(int descriptor)
    : m_descriptor(descriptor)
{
}

// The source is left with -1, which its destructor and close() skip.
File::File(File&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
{
}

// The parameter leaves with the old descriptor and closes it when it is destroyed.
File& File::operator=(File other) noexcept
{
    std::swap(m_descriptor, other.m_descriptor);
    return *this;
}

File::~File()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

Result<uint64_t> File::size() const
{
    struct stat status = {};
    if (fstat(m_descriptor, &status) < 0)
        return last_failure();
    return status.st_size;
}

bool File::is_regular() const
{
    struct stat status = {};
    return fstat(m_descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

Result<size_t> File::read(std::span<char> buffer) const
{
    size_t filled = 0;
    // One read(2) may give less than was asked before the end of the file, so only a count of 0
    // ends the loop early. TEMP_FAILURE_RETRY repeats a call that a signal interrupted.
    while (filled < buffer.size()) {
        auto const count = TEMP_FAILURE_RETRY(::read(m_descriptor, buffer.data() + filled, buffer.size() - filled));
        if (count < 0)
            return last_failure();
        if (count == 0)
            break;
        filled += count;
    }
    return filled;
}

Result<void> File::write(std::string_view data) const
{
    // write(2) may take only part of the data; the rest is offered again.
    while (!data.empty()) {
        auto const count = TEMP_FAILURE_RETRY(::write(m_descriptor, data.data(), data.size()));
        if (count < 0)
            return last_failure();
        data.remove_prefix(count);
    }
    return {};
}

Result<void> File::flush() const
{
    if (fsync(m_descriptor) < 0)
        return last_failure();
    return {};
}

Result<void> File::close()
{
    // The descriptor is gone even when the call fails, so it is never closed twice.
    if (m_descriptor >= 0 && ::close(std::exchange(m_descriptor, -1)) < 0)
        return last_failure();
    return {};
}

bool File::try_lock() const
{
    // LOCK_NB makes this answer at once instead of waiting. Any failure of flock gives false, not
    // only a lock held elsewhere.
    return flock(m_descriptor, LOCK_EX | LOCK_NB) == 0;
}

Result<std::string> read_file(Path const& path)
{
    auto const file = File::open(path, O_RDONLY);
    if (!file)
        return failure(file.error());
    std::string content(file->size().value_or(0), '\0');
    auto const count = file->read(content);
    if (!count)
        return failure(count.error());
    content.resize(*count);
    return content;
}

Result<std::optional<std::string>> read_own_file(Path const& path, uint64_t limit)
{
    // Looked at before it is opened: opening a FIFO or a device can wait, or do something.
    struct stat status = {};
    // lstat looks at a link itself, so a link fails the check for a regular file below. Only
    // ENOENT counts as no file; other errors are failures.
    if (lstat(path.c_str(), &status) < 0) {
        if (errno == ENOENT)
            return std::optional<std::string>();
        return last_failure();
    }
    if (!S_ISREG(status.st_mode))
        return failure(std::string(kind_of(status.st_mode)));

    // It may have been replaced since.
    auto const file = File::open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (!file)
        return failure(file.error());
    // O_NOFOLLOW has already refused a link, and O_NONBLOCK kept the open from waiting for a
    // FIFO's writer; this check refuses the FIFO itself.
    if (!file->is_regular())
        return failure("not a regular file");
    auto const too_large = [limit] { return failure(fmt::format("larger than {} bytes", limit)); };
    auto const size = file->size().value_or(0);
    if (size > limit)
        return too_large();
    // Read to its end, since it may have grown since it was measured. A byte past the limit is enough to tell.
    std::string content;
    size_t filled = 0;
    // With size 10 and limit 100, room goes 11, 22, 44, 88, 101. The extra byte lets an unchanged
    // file finish in one round, since 10 bytes read into 11 show that the end was reached.
    for (uint64_t room = size + 1;; room = std::min(2 * room, limit + 1)) {
        content.resize(room);
        auto const count = file->read(std::span(content).subspan(filled));
        if (!count)
            return failure(count.error());
        filled += *count;
        // Tested before the end of the loop: once room is limit + 1, a read either falls short or
        // fails here, so the loop ends.
        if (filled > limit)
            return too_large();
        if (filled < room)
            break;
    }
    content.resize(filled);
    return std::optional(std::move(content));
}

std::optional<Path> keep_unusable_file(Path const& path, std::string_view fault)
{
    auto const name = path.filename().string();
    struct stat status = {};
    if (lstat(path.c_str(), &status) < 0 || !S_ISREG(status.st_mode)) {
        log("files", "cannot use {}: {}", name, fault);
        return std::nullopt;
    }
    constexpr int tries = 100;
    for (int number = 1; number <= tries; ++number) {
        auto kept = path;
        kept += number == 1 ? std::string(".unreadable") : fmt::format(".unreadable-{}", number);
        // rename would silently replace a file of that name, so taken names are passed over. lstat
        // counts a dangling link as taken too.
        if (struct stat taken = {}; lstat(kept.c_str(), &taken) == 0)
            continue;
        if (rename(path.c_str(), kept.c_str()) < 0)
            break;
        log("files", "cannot use {}: {}; kept as {}", name, fault, kept.filename().string());
        return kept;
    }
    // Reached when a rename fails or all the names up to ".unreadable-100" are taken; the file
    // then stays where it was.
    log("files", "cannot use {}: {}; it cannot be kept aside", name, fault);
    return std::nullopt;
}

Result<void> write_private_file(Path const& path, std::string_view content)
{
    // A bare name lies in the working directory, which exists.
    if (auto const folder = path.parent_path(); !folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error)
            return failure(system_error_text(error.value()));
    }

    // Always a new file: one left by a crash could have wider permissions.
    auto const temporary = Path(path).replace_extension("tmp");
    // "folders.json" is written by way of "folders.tmp" in the same folder, since rename cannot
    // cross file systems.
    unlink(temporary.c_str());
    // O_EXCL fails if the name has come back since the unlink, and the default mode 0600 applies
    // because the file is new.
    auto file = File::open(temporary, O_WRONLY | O_CREAT | O_EXCL);
    if (!file)
        return failure(file.error());
    // Each step runs only if the one before succeeded. The flush comes before the rename, so that
    // a crash does not leave the final name on content that never reached the disk.
    auto written = file->write(content)
                       .and_then([&] { return file->flush(); })
                       .and_then([&] { return file->close(); })
                       .and_then([&]() -> Result<void> {
                           if (rename(temporary.c_str(), path.c_str()) < 0)
                               return last_failure();
                           return {};
                       });
    // A full disk would otherwise keep what was written of it.
    if (!written)
        unlink(temporary.c_str());
    return written;
}

Result<void> write_private_file_if_changed(Path const& path, std::string_view content)
{
    // A file longer than the new content differs anyway, so that length is limit enough. A failed
    // read or a missing file becomes none, which equals no text, not even an empty one, and so
    // leads to a write.
    if (read_own_file(path, content.size()).value_or(std::nullopt) == content)
        return {};
    return write_private_file(path, content);
}

}
