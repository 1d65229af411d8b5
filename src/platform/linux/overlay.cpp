#include "platform/linux/overlay.h"

namespace qorn::platform {

namespace {

constexpr auto area_key = "overlay-area";

void set_area(GtkWidget* widget, Rect area)
{
    g_object_set_data_full(
        G_OBJECT(widget), area_key, new Rect(area), [](gpointer data) { delete static_cast<Rect*>(data); });
}

Rect const* area_of(GtkWidget* widget)
{
    return static_cast<Rect const*>(g_object_get_data(G_OBJECT(widget), area_key));
}

gboolean position_child(GtkOverlay*, GtkWidget* child, GdkRectangle* position)
{
    auto const [origin, size] = *area_of(child);
    *position = {origin.x, origin.y, size.width, size.height};
    return TRUE;
}

// When the child that had the focus is hidden or removed, GTK leaves the window's keys to nobody.
void keep_focus(GtkWidget* overlay)
{
    auto* const window = gtk_widget_get_toplevel(overlay);
    auto* const content = gtk_bin_get_child(GTK_BIN(overlay));
    if (content && GTK_IS_WINDOW(window) && !gtk_window_get_focus(GTK_WINDOW(window)))
        gtk_widget_grab_focus(content);
}

}

GtkWidget* create_overlay()
{
    auto* const overlay = gtk_overlay_new();
    g_signal_connect(overlay, "get-child-position", G_CALLBACK(position_child), nullptr);
    g_signal_connect_after(overlay, "remove", G_CALLBACK(keep_focus), nullptr);
    return overlay;
}

void add_to_overlay(GtkWidget* overlay, GtkWidget* widget)
{
    if (auto* const parent = gtk_widget_get_parent(widget))
        gtk_container_remove(GTK_CONTAINER(parent), widget);
    // The overlay asks for the area at once. A widget that moves keeps its size.
    if (!area_of(widget))
        set_area(widget, {.size = {1, 1}});
    gtk_overlay_add_overlay(GTK_OVERLAY(overlay), widget);
    place_in_overlay(overlay, widget, *area_of(widget), false);
    gtk_widget_show(widget);
}

// A widget hidden with gtk_widget_hide gets no new size. So this one is only unmapped, which tells the page that it is
// not seen, and moved out of the window, because the overlay's own surface for it would still swallow clicks.
void place_in_overlay(GtkWidget* overlay, GtkWidget* widget, Rect area, bool visible)
{
    if (!visible)
        area.origin = {-area.size.width, -area.size.height};
    if (auto const* const current = area_of(widget);
        current && *current == area && static_cast<bool>(gtk_widget_get_child_visible(widget)) == visible)
        return;
    set_area(widget, area);
    gtk_widget_set_child_visible(widget, visible);
    allocate_now(widget, area.size);
    gtk_widget_queue_resize(overlay);
    keep_focus(overlay);
}

void allocate_now(GtkWidget* widget, Size size)
{
    GtkAllocation area{0, 0, size.width, size.height};
    gtk_widget_get_preferred_size(widget, nullptr, nullptr);
    gtk_widget_size_allocate(widget, &area);
}

}
