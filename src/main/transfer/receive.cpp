/*
 * Reads response bodies piece by piece, either to a file or into memory. In both loops an empty
 * piece marks the end of the body, and a failed read ends the work at once. The next piece is
 * asked for only after the last one is dealt with, which keeps the bytes in order and holds back a
 * fast server.
 */
#include "main/transfer/receive.h"

#include <charconv>

namespace qorn {

bool is_success(platform::HttpResponse const& response)
{
    return response.status() >= 200 && response.status() <= 299;
}

std::optional<uint64_t> declared_length(platform::HttpResponse const& response)
{
    auto const text = platform::find_header(response.headers(), "content-length").value_or("");
    uint64_t length = 0;
    // The number must fill the whole text: "1024" gives 1024, while an empty text, "10, 10" or a
    // number beyond 64 bits gives none.
    auto const [end, error] = std::from_chars(text.begin(), text.end(), length);
    return error == std::errc{} && end == text.end() ? std::optional(length) : std::nullopt;
}

uint64_t announced_length(platform::HttpResponse const& response)
{
    return declared_length(response).value_or(0);
}

Task<Result<void, ReceiveFault>> receive_body(platform::EventLoop& loop, platform::HttpResponse& response,
    std::shared_ptr<File const> file, std::function<void(uint64_t)> on_written)
{
    for (uint64_t got = 0;;) {
        auto piece = co_await response.read();
        if (!piece)
            co_return tl::unexpected(ReceiveFault::Cut);
        if (piece->data.empty())
            co_return {};

        got += piece->data.size();
        // The closure owns the data and a share of the file, so a write in the pool stays valid if
        // this task is dropped. The size is added before, because the move empties the piece.
        auto write = [file, data = std::move(piece->data)] { return file->write(data); };
        auto const written = co_await platform::in_pool(loop, std::move(write));
        if (!written)
            co_return tl::unexpected(ReceiveFault::Write);
        on_written(got);
    }
}

Task<platform::HttpResult<Bytes>> receive_whole(
    platform::HttpResponse& response, std::function<void(uint64_t)> on_received)
{
    for (Bytes body;;) {
        auto const piece = co_await response.read();
        if (!piece)
            co_return piece;
        if (piece->data.empty())
            co_return std::move(body);
        body.data += piece->data;
        if (on_received)
            on_received(body.data.size());
    }
}

}
