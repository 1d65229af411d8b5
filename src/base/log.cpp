#include "base/log.h"

#include "base/text.h"

#include <cstdio>

namespace qorn {

void write_log(std::string_view tag, std::string_view text)
{
    // A text from a page or the network could otherwise forge a line of another tag.
    auto const line = fmt::format("[{}] {}\n", tag, escape_controls(text));
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}
