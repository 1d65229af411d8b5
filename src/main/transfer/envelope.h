#pragma once

#include "base/json.h"

#include <string>
#include <string_view>

namespace qorn {

// What surrounds a file's bytes in a request body. A raw upload has neither head nor tail.
struct Envelope {
    std::string content_type;
    std::string head;
    std::string tail;
};

std::string multipart_boundary(int process_id, std::string_view upload_id);

// `form` is read loosely: its `name`, if a text, names the file, and its `fields`, if an object, become text parts.
Envelope multipart_envelope(Json const& form, std::string_view file_type, std::string_view boundary);

}
