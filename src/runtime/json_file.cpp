/*
 * Keeps a JSON object in memory and saves it as whole snapshots. A change raises the revision and
 * restarts the timer; the timer, save and the destructor all write through snapshot, which pairs
 * the text with its revision. Disk lets in one write at a time and drops those that come too late.
 */
#include "runtime/json_file.h"

#include "base/log.h"

#include <mutex>

namespace qorn::runtime {

// Shared with the pool, where writes may start in any order.
struct JsonFile::Disk {
    Result<void> write(uint64_t revision, std::string_view text)
    {
        std::scoped_lock const lock(mutex);
        // With revision 7 on disk, a late 5 must not overwrite it, and a second 7 has nothing to
        // add. Content that was never changed has revision 0 and is not written.
        if (revision <= written_revision)
            return {};
        auto written = write_private_file(path, text);
        if (written)
            written_revision = revision;
        else
            log("runtime", "cannot save {}: {}", path.filename().string(), written.error());
        return written;
    }

    Path path;
    std::mutex mutex;
    uint64_t written_revision = 0;
};

namespace {

Result<std::optional<Json>> read_object(Path const& path, uint64_t size_limit)
{
    auto const text = read_own_file(path, size_limit);
    if (!text || !*text)
        return text.map([](auto const&) { return std::optional<Json>(); });
    return parse_json(**text).and_then([](Json stored) -> Result<std::optional<Json>> {
        if (!stored.is_object())
            return failure("not a JSON object");
        return std::optional(std::move(stored));
    });
}

}

JsonFile::JsonFile(platform::EventLoop& loop, Path path, std::chrono::milliseconds save_delay, uint64_t size_limit)
    : m_loop(loop)
    , m_save_delay(save_delay)
    , m_disk(std::make_shared<Disk>())
{
    if (auto stored = read_object(path, size_limit); !stored)
        keep_unusable_file(path, stored.error());
    else if (*stored)
        m_content = std::move(**stored);
    m_disk->path = std::move(path);
}

JsonFile::~JsonFile()
{
    // Writes on this thread, because the timer goes with the object.
    snapshot()();
}

void JsonFile::set(std::string const& key, Json value)
{
    m_content[key] = std::move(value);
    changed();
}

void JsonFile::clear()
{
    m_content.clear();
    changed();
}

Task<Result<void>> JsonFile::save()
{
    m_save_timer = {};
    return platform::in_pool(m_loop, snapshot());
}

void JsonFile::changed()
{
    ++m_revision;
    m_save_timer = m_loop.after(m_save_delay, [this] { m_loop.run_blocking(snapshot(), [] {}); });
}

std::function<Result<void>()> JsonFile::snapshot() const
{
    // Holds the Disk and the text but not this object, so a write in the pool may outlast it.
    return [disk = m_disk, revision = m_revision, text = json_text(m_content)] { return disk->write(revision, text); };
}

}
