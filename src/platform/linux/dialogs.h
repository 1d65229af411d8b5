#pragma once

#include "base/file.h"
#include "base/task.h"
#include "platform/dialog.h"
#include "platform/linux/glib.h"

#include <gtk/gtk.h>

// Each blocks only its parent window, runs no loop of its own, and ends as dismissed if the parent goes first.
namespace qorn::platform {

struct About {
    std::string name;
    std::string version;
};

Task<bool> show_message_dialog(Ref<GtkWindow> parent, MessageDialog);
Task<std::vector<Path>> show_file_dialog(Ref<GtkWindow> parent, FileDialog);
Task<> show_about_dialog(Ref<GtkWindow> parent, About);

}
