#pragma once

#include "platform/linux/glib.h"

#include <gtk/gtk.h>

namespace qorn::platform {

inline void destroy_widget(GtkWidget* widget)
{
    gtk_widget_destroy(widget);
    g_object_unref(widget);
}

// Stays a valid pointer even if GTK destroys the widget first, with its parent.
using OwnedWidget = Handle<GtkWidget, destroy_widget>;

inline OwnedWidget own(GtkWidget* widget)
{
    return OwnedWidget(retain(widget).release());
}

}
