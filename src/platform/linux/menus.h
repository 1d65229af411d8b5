#pragma once

#include "base/task.h"
#include "platform/linux/glib.h"
#include "platform/menu.h"

#include <gtk/gtk.h>

namespace qorn::platform {

using ItemChosen = std::function<void(MenuItem const&)>;

// Entries show their keys but do not listen for them: see `find_item_for_key`. Answers the entries' connections.
std::vector<Subscription> fill_menu_bar(GtkWidget* bar, std::vector<Menu> const&, ItemChosen const&);

// Keys match by their position, so also in a Russian layout.
std::optional<MenuItem> find_item_for_key(std::vector<Menu> const&, GdkEventKey const&);

// The engine's name for what an entry of the editing menu does; null for every other entry.
char const* editing_command(MenuItem const&);

// At the spot of the window, or else at the pointer. Answers the chosen entry.
Task<std::optional<MenuItem>> show_popup_menu(
    Ref<GtkWidget> window, std::vector<MenuItem>, std::optional<GdkRectangle> spot);

}
