#include "main/session/session_end.h"

#include "main/shell/chat_window.h"
#include "main/shell/labels.h"
#include "main/shell/windows.h"

namespace qorn {

void session_ended(App& app, bool expired)
{
    destroy_chat_windows(app);

    hide_window(app, quick_label);
    app.runtime.emit("quick-reset");

    app.runtime.emit("session-ended", {{"expired", expired}});
    // Not focused: the user may be typing somewhere else.
    if (auto* window = find_window(app, main_label); window && expired)
        window->show();
}

}
