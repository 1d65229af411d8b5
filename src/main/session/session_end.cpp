#include "main/session/session_end.h"

#include "main/shell/chat_window.h"
#include "main/shell/labels.h"
#include "main/shell/windows.h"

namespace qorn {

void session_ended(App& app, bool expired)
{
    destroy_chat_windows(app);

    if (auto* quick = find_window(app, quick_label)) {
        quick->hide();
        app.runtime.emit("quick-reset");
    }

    if (auto* main = find_window(app, main_label)) {
        app.runtime.emit("session-ended", {{"expired", expired}});
        // Not focused: the user may be typing somewhere else.
        if (expired)
            main->show();
    }
}

}
