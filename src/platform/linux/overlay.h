#pragma once

#include "platform/geometry.h"

#include <gtk/gtk.h>

namespace qorn::platform {

// A container whose main child fills it, while others are laid over that one at areas of their own.
GtkWidget* create_overlay();

// Hidden until it is placed. The widget needs an owner besides its container, which it leaves.
void add_to_overlay(GtkWidget* overlay, GtkWidget*);
void place_in_overlay(GtkWidget* overlay, GtkWidget*, Rect area, bool visible);

// Gives a widget its size without waiting for its window to be laid out.
void allocate_now(GtkWidget*, Size);

}
