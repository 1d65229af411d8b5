#pragma once

#include "main/app.h"

namespace qorn {

void install_app_menu(App&);

}
