#pragma once

#include "base/file.h"
#include "base/result.h"
#include "main/transfer/envelope.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace qorn {

// A file in its envelope, read from the disk only as fast as the connection takes it.
class UploadBody {
public:
    struct Hooks {
        std::function<bool()> is_cancelled; // asked at every chunk of the file
        std::function<void(uint64_t sent)> on_progress;
    };

    UploadBody(File, uint64_t file_size, Envelope, Hooks);

    uint64_t size() const { return m_envelope.head.size() + m_total + m_envelope.tail.size(); }
    // Answers how much it put into the buffer, 0 at the end.
    Result<size_t> read(std::span<char>);

private:
    enum class Part { Head, Content, Tail, End };

    // The next block, which may be empty.
    Result<std::string_view> upload_body_poll();
    Result<std::string_view> read_chunk();

    File m_file;
    uint64_t m_total;
    Envelope m_envelope;
    Hooks m_hooks;

    Part m_part = Part::Head;
    std::string m_chunk;
    std::string_view m_unread; // of the last block
    uint64_t m_sent = 0;
    uint64_t m_last_reported = 0;
};

}
