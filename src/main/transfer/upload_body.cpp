/*
 * Hands out head, file and tail as one stream, in whatever sizes the caller's buffer has. Each
 * block is only a view, into the envelope or into the one chunk buffer, so the next is fetched
 * only when the last is used up.
 */
#include "main/transfer/upload_body.h"

#include <algorithm>

namespace qorn {
namespace {

constexpr size_t chunk_size = 262'144;
constexpr uint64_t smallest_progress_step = 4'194'304;

}

UploadBody::UploadBody(File file, uint64_t file_size, Envelope envelope, Hooks hooks)
    : m_file(std::move(file))
    , m_total(file_size)
    , m_envelope(std::move(envelope))
    , m_hooks(std::move(hooks))
    , m_chunk(chunk_size, '\0')
{
}

Result<size_t> UploadBody::read(std::span<char> buffer)
{
    // A block may be empty, such as the head of a raw upload. Returning 0 for it would pass for
    // the end of the body.
    while (m_unread.empty() && m_part != Part::End) {
        auto const block = upload_body_poll();
        if (!block)
            return failure(block.error());
        m_unread = *block;
    }
    auto const count = m_unread.copy(buffer.data(), buffer.size());
    m_unread.remove_prefix(count);
    return count;
}

Result<std::string_view> UploadBody::upload_body_poll()
{
    if (m_part == Part::Content)
        return read_chunk();
    bool const is_head = m_part == Part::Head;
    m_part = is_head ? Part::Content : Part::End;
    return std::string_view(is_head ? m_envelope.head : m_envelope.tail);
}

Result<std::string_view> UploadBody::read_chunk()
{
    auto const count = m_file.read(m_chunk);
    // Stands before the question about a cancel, so once the file is read through, the tail still
    // goes out.
    if (count == size_t{0}) {
        m_part = Part::Tail;
        return {};
    }
    if (m_hooks.is_cancelled())
        return failure("cancelled");
    if (!count)
        return failure(count.error());

    m_sent += *count;
    // Of 1,000,000,000 bytes a hundredth is 10,000,000, so with full chunks the first report comes
    // at the 39th, at 10,223,616. Below 419,430,400 bytes the fixed step rules. The last byte is
    // reported whatever the step.
    if (m_sent == m_total || m_sent - m_last_reported >= std::max(m_total / 100, smallest_progress_step)) {
        m_last_reported = m_sent;
        m_hooks.on_progress(m_sent);
    }
    return std::string_view(m_chunk.data(), *count);
}

}
