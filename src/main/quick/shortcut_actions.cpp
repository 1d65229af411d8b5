#include "main/quick/shortcut_actions.h"

#include "main/quick/placement.h"
#include "main/quick/quick_window.h"
#include "main/shell/labels.h"
#include "main/shell/windows.h"

namespace qorn {

namespace {

using platform::KeyState;

// The recording is the pill's page's own affair, and so is hiding the pill when it is done.
void push_to_talk(App& app, KeyState state)
{
    app.quick.dictation_keys_down = state == KeyState::Pressed;
    auto* pill = find_window(app, dictate_label);
    if (!pill)
        return;
    if (state == KeyState::Released) {
        app.runtime.emit("dictate", "stop");
        return;
    }
    if (auto const monitor = monitor_under_cursor(app.platform.display))
        pill->move_frame(dictation_pill_position(monitor->bounds));
    pill->show();
    app.runtime.emit("dictate", "start");
}

void on_global_shortcut(App& app, ShortcutAction action, KeyState state)
{
    if (action == ShortcutAction::Dictate)
        push_to_talk(app, state);
    else if (action == ShortcutAction::Quick && state == KeyState::Pressed)
        toggle_quick_window(app);
    else if (action == ShortcutAction::Screen && state == KeyState::Pressed)
        app.tasks.spawn(ask_about_screen(app));
}

}

void listen_to_shortcuts(App& app)
{
    app.subscriptions.push_back(app.keys.used.connect(
        [&app](ShortcutAction action, KeyState state) { on_global_shortcut(app, action, state); }));
}

}
