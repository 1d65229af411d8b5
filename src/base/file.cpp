#include "base/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstring>

namespace qorn {

namespace {

auto last_failure()
{
    return failure(system_error_text(errno));
}

}

std::string system_error_text(int error_number)
{
    static auto* const english = newlocale(LC_ALL_MASK, "C", nullptr);
    return strerror_l(error_number, english);
}

Result<File> File::open(Path const& path, int flags, mode_t mode)
{
    int const descriptor = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    if (descriptor < 0)
        return last_failure();
    return File(descriptor);
}

File::File(int descriptor)
    : m_descriptor(descriptor)
{
}

File::File(File&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
{
}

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

Result<size_t> File::read(std::span<char> buffer) const
{
    size_t filled = 0;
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
    unlink(temporary.c_str());
    auto const file = File::open(temporary, O_WRONLY | O_CREAT | O_EXCL);
    if (!file)
        return failure(file.error());
    if (auto written = file->write(content).and_then([&] { return file->flush(); }); !written)
        return written;
    if (rename(temporary.c_str(), path.c_str()) < 0)
        return last_failure();
    return {};
}

}
