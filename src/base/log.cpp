#include "base/log.h"

#include <cstdio>

namespace qorn {

void write_log(std::string_view tag, std::string_view text)
{
    auto const line = fmt::format("[{}] {}\n", tag, text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}
