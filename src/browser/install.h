#pragma once

#include "browser/browser.h"

namespace qorn::browser {

// Offers the browser to the application's pages.
void install(AgentBrowser&);

}
