/*
 * Fills the runtime's command table, which ties a public name to the function that serves it. An
 * entry gives the name, the function, the App it works on and, where the function takes values
 * from the page, the names of those arguments. App owns both the runtime with this table and the
 * state that the functions use.
 */
#include "main/commands.h"

#include "main/capture/screenshot.h"
#include "main/folders/project_folders.h"
#include "main/quick/paste.h"
#include "main/quick/quick_window.h"
#include "main/session/auth_callback.h"
#include "main/session/notifications.h"
#include "main/session/session_end.h"
#include "main/session/token_store.h"
#include "main/session/work_progress.h"
#include "main/shell/chat_window.h"
#include "main/shell/floating_windows.h"
#include "main/shell/page_log.h"
#include "main/shell/shortcuts.h"
#include "main/shell/site_preview.h"
#include "main/transfer/download.h"
#include "main/transfer/upload.h"
#include "main/update/check.h"
#include "main/update/install.h"

namespace qorn {

// Argument names follow the order of the function's parameters after App: paste_text takes text
// and then restore, and is listed so. Keep the two in step when a signature changes. A
// runtime::Caller parameter, as in project_folder_pick, gets no name here.
void add_commands(App& app)
{
    auto& commands = app.runtime.commands();

    // Shell
    commands.add("log_line", log_line, app, {"line"});
    commands.add("open_chat_window", open_chat_window, app, {"chatId", "title"});
    commands.add("open_site_preview", open_site_preview, app, {"id", "url", "title"});
    commands.add("quick_resize", quick_resize, app, {"height"});
    commands.add("dictate_hide", dictate_hide, app);
    // The public name differs from the function's, and pages use the public one. Renaming the
    // function leaves them unaffected; renaming the string does not. shortcuts_get and notify_open
    // are like this too.
    commands.add("quick_shortcut_label", quick_shortcut_text, app);
    commands.add("shortcuts_get", shortcuts_table_json, app);
    commands.add("shortcut_set", shortcut_set, app, {"kind", "accel"});
    commands.add("shortcuts_pause", shortcuts_pause, app, {"paused"});

    // Capture
    commands.add("screenshot_capture", screenshot_capture, app);

    // Folders
    commands.add("project_folder_pick", project_folder_pick, app);

    // Quick question and dictation
    commands.add("quick_hide", quick_hide, app);
    commands.add("open_in_main", open_in_main, app, {"chatId"});
    // restore is optional in paste_text, where none counts as false.
    commands.add("paste_text", paste_text, app, {"text", "restore"});

    // Session
    commands.add("token_get", token_get, app);
    commands.add("token_set", token_set, app, {"token"});
    commands.add("token_clear", token_clear, app);
    commands.add("auth_callback_take", auth_callback_take, app);
    commands.add("session_ended", session_ended, app, {"expired"});
    commands.add("notify_open", show_notification, app, {"title", "body", "action", "arg"});
    commands.add("set_work_progress", set_work_progress, app, {"count"});

    // Transfer
    commands.add("upload_file", upload_file, app, {"url", "token", "path", "contentType", "id", "form", "onProgress"});
    // The id is all that this command is given, so it has to be the one that the page passed to
    // upload_file.
    commands.add("upload_cancel", upload_cancel, app, {"id"});
    commands.add("download_save", download_save, app, {"url", "token", "name", "onProgress"});
    commands.add("download_open", download_open, app, {"url", "token", "name", "onProgress"});

    // Update
    commands.add("update_check", update_check, app);
    commands.add("update_install", update_install, app, {"onProgress"});
    commands.add("update_cancel", update_cancel, app);
}

}
