#pragma once

#include "main/app.h"

#include <cstdint>

namespace qorn {

// Shows on the launcher's icon how many generations are running.
inline void set_work_progress(App& app, uint32_t count)
{
    app.platform.launcher.set_badge(count);
}

}
