/*
 * Builds the text that surrounds a file's bytes in a multipart/form-data body. The boundary is
 * made first and passed in, since one and the same string has to stand in the content type, before
 * each part and in the closing line. The head ends with the blank line after the file part's
 * headers, so the file's bytes must follow it directly, and the tail after them.
 */
#include "main/transfer/envelope.h"

#include "runtime/arguments.h"

#include <fmt/core.h>

#include <algorithm>

namespace qorn {
namespace {

// A quote or a line break would let a name add headers or parts of its own.
std::string quotable(std::string name)
{
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '"' || c == '\r' || c == '\n'; }, '_');
    return name;
}

}

std::string multipart_boundary(int process_id, std::string_view upload_id)
{
    auto boundary = fmt::format("----qorn{}", process_id);
    // Only ASCII letters and digits of the id pass, so it cannot break the header line: process 12
    // and id "a-1" give "----qorn12a1".
    std::copy_if(upload_id.begin(), upload_id.end(), std::back_inserter(boundary),
        [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
    return boundary;
}

Envelope multipart_envelope(Json const& form, std::string_view file_type, std::string_view boundary)
{
    auto const part = [&](std::string const& name) {
        return fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, quotable(name));
    };

    std::string head;
    // A JSON object keeps its members in the byte order of their names.
    if (auto const& fields = runtime::member(form, "fields"); fields.is_object()) {
        for (auto field = fields.begin(); field != fields.end(); ++field) {
            // A text goes in without the quotes that JSON would put around it.
            auto const value = field->is_string() ? field->get<std::string>() : json_text(*field);
            head += fmt::format("{}\r\n\r\n{}\r\n", part(field.key()), value);
        }
    }
    auto const& name = runtime::member(form, "name");
    auto const file_name = name.is_string() ? quotable(name.get<std::string>()) : "file";
    head += fmt::format("{}; filename=\"{}\"\r\nContent-Type: {}\r\n\r\n", part("file"), file_name, file_type);

    return {
        .content_type = fmt::format("multipart/form-data; boundary={}", boundary),
        .head = std::move(head),
        .tail = fmt::format("\r\n--{}--\r\n", boundary),
    };
}

}
