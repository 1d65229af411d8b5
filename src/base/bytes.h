#pragma once

#include <string>

namespace qorn {

// Binary data, as a type apart from text: between a page and a command it travels as a body, never in a message.
struct Bytes {
    std::string data;
};

}
