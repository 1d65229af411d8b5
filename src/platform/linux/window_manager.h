#pragma once

#include "base/subscription.h"
#include "platform/window.h"

#include <gtk/gtk.h>

#include <functional>
#include <optional>

// What GTK does not say or do by itself, asked of the X11 window manager.
namespace qorn::platform {

// Raises and focuses the window, also when the user's last input went to another program.
void activate_window(GtkWindow*);
void activate_window(WindowId);

std::optional<WindowId> active_window_id();
// Unlike GTK's own idea of the focus, this stays true while a menu or a global shortcut holds the keyboard.
bool is_active_window(GtkWindow*);
Subscription watch_active_window(std::function<void()> changed);

void minimize_other_applications();
void unminimize_all_applications();

}
