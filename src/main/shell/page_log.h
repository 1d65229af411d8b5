/*
 * Passes a line on to the log under "ui".
 */
#pragma once

#include "base/log.h"
#include "main/app.h"

#include <string_view>

namespace qorn {

inline void log_line(App&, std::string_view line)
{
    write_log("ui", line);
}

}
