#pragma once

#include "base/file.h"
#include "base/json.h"
#include "platform/event_loop.h"

#include <chrono>
#include <functional>
#include <memory>

namespace qorn::runtime {

// A JSON object that is kept in a private file. It is written in the pool a while after the last change, and at once
// when it goes. A missing file reads as empty, and so does one that cannot be used, which is kept aside.
class JsonFile {
public:
    JsonFile(platform::EventLoop&, Path, std::chrono::milliseconds save_delay, uint64_t size_limit);
    JsonFile(JsonFile const&) = delete;
    JsonFile& operator=(JsonFile const&) = delete;
    ~JsonFile();

    Json const& content() const { return m_content; }
    void set(std::string const& key, Json value);
    void clear();
    Task<Result<void>> save();

private:
    struct Disk;

    void changed();
    // Writes the content as it is now, on whichever thread calls it.
    std::function<Result<void>()> snapshot() const;

    platform::EventLoop& m_loop;
    std::chrono::milliseconds m_save_delay;
    std::shared_ptr<Disk> m_disk;
    Json m_content = Json::object();
    uint64_t m_revision = 0;
    Subscription m_save_timer;
};

}
