#pragma once

#include "main/app.h"

namespace qorn {

// Makes the application's own commands callable by its pages.
void add_commands(App&);

}
