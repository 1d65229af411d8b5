/*
 * Reads an HTTP response by hand from a connection, leaving only the syntax of the head to
 * libsoup. Input gathers the bytes in one string, and the parsing steps wait until enough has
 * come, take it from the front and erase it. read_early_reply goes from head to head until it
 * meets a final one, then read_body chooses by the headers how the body ends. A failure before the
 * head is complete is returned as an error; one in the body is noted in the reply, beside what was
 * read.
 */
#include "platform/linux/early_reply.h"

#include "platform/linux/glib.h"

#include <libsoup/soup.h>

#include <array>
#include <charconv>

namespace qorn::platform {
namespace {

constexpr size_t longest_head = size_t{1} << 20;

auto broken()
{
    return tl::unexpected(HttpError{HttpError::Kind::Connection, "connection closed or failed"});
}

class Input {
public:
    Input(ConnectionReader const& read, std::string start)
        : m_read(read)
        , data(std::move(start))
    {
    }

    // False at the end of the connection.
    HttpResult<bool> more()
    {
        auto const count = m_read(m_buffer);
        if (!count)
            return tl::unexpected(count.error());
        data.append(m_buffer.data(), *count);
        return *count > 0;
    }

    // Until `length` bytes are there; false if the connection ends first.
    HttpResult<bool> at_least(size_t length)
    {
        while (data.size() < length) {
            auto got = more();
            if (!got || !*got)
                return got;
        }
        return true;
    }

    // Until the text holds `ending`; its place, or none if the connection ends first.
    HttpResult<std::optional<size_t>> find(std::string_view ending, size_t limit)
    {
        // Each round searches the whole text again, since the ending may be split between two
        // reads.
        for (;;) {
            if (auto const at = data.find(ending); at != std::string::npos)
                return at;
            // Tested only after a failed search, so bytes already waiting behind a match do no
            // harm. Too long a text gives none, just like a closed connection.
            if (data.size() > limit)
                return std::nullopt;
            auto const got = more();
            if (!got)
                return tl::unexpected(got.error());
            if (!*got)
                return std::nullopt;
        }
    }

private:
    ConnectionReader const& m_read;
    std::array<char, 16'384> m_buffer{};

public:
    // Bytes received but not yet used. Erasing from the front makes earlier results of find()
    // invalid.
    std::string data;
};

using Owned = Handle<SoupMessageHeaders, soup_message_headers_unref>;

// What remains of the body once the head is read. Answers how the body broke off, if it did.
std::optional<HttpError> read_chunked(Input& input, Bytes& body)
{
    for (;;) {
        auto const line_end = input.find("\r\n", longest_head);
        if (!line_end || !*line_end)
            return HttpError{HttpError::Kind::Connection, "connection closed or failed"};
        uint64_t size = 0;
        auto const* const start = input.data.data();
        // The size is hexadecimal, and parsing stops at the first other character, so "1a;x=1"
        // gives 26.
        auto const [end, error] = std::from_chars(start, start + **line_end, size, 16);
        if (error != std::errc{} || end == start)
            return HttpError{HttpError::Kind::Connection, "invalid chunk"};
        input.data.erase(0, **line_end + 2);
        if (size == 0)
            return std::nullopt;
        // The 2 is for the line break after the data. For "5\r\nhello\r\n", 3 bytes went with the
        // size line, 7 are awaited, 5 are kept and 7 erased. A chunk that breaks off adds nothing
        // to the body.
        auto const whole = input.at_least(size + 2);
        if (!whole || !*whole)
            return HttpError{HttpError::Kind::Connection, "connection closed or failed"};
        body.data.append(input.data, 0, size);
        input.data.erase(0, size + 2);
    }
}

std::optional<HttpError> read_body(Input& input, SoupMessageHeaders* headers, int status, Bytes& body)
{
    // These never have a body. Without a length header they would count as running to the end of
    // the connection, and the read would wait for the server to close it.
    if (status == 204 || status == 304)
        return std::nullopt;
    switch (soup_message_headers_get_encoding(headers)) {
    case SOUP_ENCODING_CHUNKED:
        return read_chunked(input, body);
    case SOUP_ENCODING_CONTENT_LENGTH: {
        auto const length = static_cast<size_t>(soup_message_headers_get_content_length(headers));
        auto const whole = input.at_least(length);
        // Taken before the check, so that a short body is kept: with 4 of 10 bytes received, the
        // reply holds those 4 and is marked as cut.
        body.data = input.data.substr(0, length);
        if (!whole || !*whole)
            return HttpError{HttpError::Kind::Connection, "connection closed or failed"};
        return std::nullopt;
    }
    case SOUP_ENCODING_EOF:
        for (;;) {
            auto const got = input.more();
            if (!got || !*got) {
                body.data = std::move(input.data);
                // Here the end of the connection is the regular end of the body; only a read error
                // counts as a cut.
                return got ? std::nullopt : std::optional(got.error());
            }
        }
    default:
        return std::nullopt;
    }
}

}

HttpResult<std::optional<EarlyReply>> read_early_reply(ConnectionReader const& read, std::string start)
{
    Input input(read, std::move(start));
    for (;;) {
        auto const head_end = input.find("\r\n\r\n", longest_head);
        if (!head_end)
            return tl::unexpected(head_end.error());
        if (!*head_end)
            return broken();
        Owned const headers(soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE));
        guint status = 0;
        // The length takes in the last header's line break but not the blank line. In "HTTP/1.1
        // 200 OK\r\nA: b\r\n\r\n" the ending is found at 21, so 23 bytes are parsed and 25 erased.
        if (!soup_headers_parse_response(
                input.data.data(), static_cast<int>(**head_end + 2), headers.get(), nullptr, &status, nullptr))
            return tl::unexpected(HttpError{HttpError::Kind::Connection, "invalid response"});
        input.data.erase(0, **head_end + 4);
        if (status >= 100 && status < 200) {
            if (input.data.empty())
                return std::nullopt;
            // What is left over already belongs to the next head.
            continue;
        }

        EarlyReply reply{.status = static_cast<int>(status)};
        auto const add = +[](char const* name, char const* value, gpointer into) {
            static_cast<Headers*>(into)->emplace_back(name, value);
        };
        soup_message_headers_foreach(headers.get(), add, &reply.headers);
        reply.cut = read_body(input, headers.get(), reply.status, reply.body);
        return reply;
    }
}

}
