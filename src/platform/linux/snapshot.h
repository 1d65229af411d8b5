#pragma once

#include "platform/web.h"

#include <webkit2/webkit2.h>

namespace qorn::platform {

// See WebView::take_snapshot.
void take_page_snapshot(WebKitWebView*, int width, int quality, std::function<void(Result<Snapshot>)> done);

}
