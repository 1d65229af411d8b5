// Another program on the journeys' desktop. It prints what happens to it, a line at a time.
//   neighbour field               a text field; prints its text as JSON after each change
//   neighbour grab ACCELERATOR    holds a global shortcut
//   neighbour drag FILE...        a small window to drag the files from; ends with the drag
//   neighbour cursor              prints "cursor " and the name of the pointer's shape, now and after each change

#include <X11/extensions/Xfixes.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <nlohmann/json.hpp>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// std::endl flushes, so a reader on a pipe gets each line at once.
void say(std::string_view line)
{
    std::cout << line << std::endl;
}

GtkWindow* open_window(GtkWidget* content, int width, int height)
{
    auto* window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    gtk_window_set_title(window, "Neighbour");
    gtk_window_set_default_size(window, width, height);
    gtk_window_move(window, 0, 0);
    gtk_container_add(GTK_CONTAINER(window), content);
    gtk_widget_show_all(GTK_WIDGET(window));
    return window;
}

void on_text_changed(GtkTextBuffer* buffer)
{
    g_autofree char* text = nullptr;
    g_object_get(buffer, "text", &text, nullptr);
    // As JSON, a text with line breaks still fills a single line of output.
    say(nlohmann::json(text).dump());
}

void open_field()
{
    auto* field = gtk_text_view_new();
    g_signal_connect(gtk_text_view_get_buffer(GTK_TEXT_VIEW(field)), "changed", G_CALLBACK(on_text_changed), nullptr);
    open_window(field, 320, 160);
}

void grab(const char* accelerator)
{
    guint key = 0;
    GdkModifierType modifiers{};
    gtk_accelerator_parse(accelerator, &key, &modifiers);
    auto* display = gdk_x11_get_default_xdisplay();
    // Grabbed on the root window, the key arrives here whichever window has the focus. X grabs key
    // codes, not symbols, hence the conversion.
    XGrabKey(display, XKeysymToKeycode(display, key), modifiers, DefaultRootWindow(display), False, GrabModeAsync,
        GrabModeAsync);
    // XGrabKey only queues the request. This waits until the server has handled it, so "ready" is
    // not printed before.
    XSync(display, False);
}

void on_action_changed(GdkDragContext*, GdkDragAction action)
{
    // Action 0 means that the place under the pointer does not take the drop. "welcome" can come
    // more than once in a drag.
    if (action != 0)
        say("welcome");
}

void on_drag_begin(GtkWidget*, GdkDragContext* drag)
{
    // The context exists only from the start of a drag, so its signal is connected here and not in
    // offer_files.
    g_signal_connect(drag, "action-changed", G_CALLBACK(on_action_changed), nullptr);
    say("started");
}

void on_drag_data_get(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint, char** uris)
{
    gtk_selection_data_set_uris(data, uris);
}

void offer_files(char** paths)
{
    // Static, because GTK reads the list through on_drag_data_get long after this function has
    // returned.
    static std::vector<char*> uris;
    // Paths must be absolute: g_filename_to_uri returns null for a relative one, and a null ends
    // the list.
    for (; *paths; ++paths)
        uris.push_back(g_filename_to_uri(*paths, nullptr, nullptr));
    uris.push_back(nullptr);

    auto* source = gtk_event_box_new();
    gtk_drag_source_set(source, GDK_BUTTON1_MASK, nullptr, 0, GDK_ACTION_COPY);
    gtk_drag_source_add_uri_targets(source);
    g_signal_connect(source, "drag-begin", G_CALLBACK(on_drag_begin), nullptr);
    // The pointer is taken after the last push_back, since growing the vector could move its
    // array.
    g_signal_connect(source, "drag-data-get", G_CALLBACK(on_drag_data_get), uris.data());
    // Comes after a drop and after a cancelled drag alike; either way the main loop ends, and the
    // program with it.
    g_signal_connect(source, "drag-end", gtk_main_quit, nullptr);
    open_window(source, 80, 40);
}

void say_cursor(Display* display, Atom name)
{
    // A shape without a name has the atom None, which must not be looked up; it prints "cursor "
    // with nothing after it.
    char* const text = name != None ? XGetAtomName(display, name) : nullptr;
    say(std::string("cursor ") + (text ? text : ""));
    XFree(text);
}

// The server assigns XFixes its first event number at run time, and event types count from there:
// with a first number of 87, the cursor event is 88. watch_cursor sets this before it installs the
// filter.
int cursor_events = 0;

GdkFilterReturn on_x_event(GdkXEvent* native, GdkEvent*, gpointer)
{
    auto const* event = static_cast<XEvent const*>(native);
    if (event->type != cursor_events + XFixesCursorNotify)
        return GDK_FILTER_CONTINUE;
    auto const* notice = reinterpret_cast<XFixesCursorNotifyEvent const*>(event);
    say_cursor(notice->display, notice->cursor_name);
    return GDK_FILTER_REMOVE;
}

void watch_cursor()
{
    auto* display = gdk_x11_get_default_xdisplay();
    int errors = 0;
    XFixesQueryExtension(display, &cursor_events, &errors);
    // Shapes have names from the second version on.
    int major = 2;
    int minor = 0;
    XFixesQueryVersion(display, &major, &minor);
    // A null window lets the filter see all X events, including those of the root window, which is
    // not one that this program made.
    gdk_window_add_filter(nullptr, on_x_event, nullptr);
    // Selected before the current shape is read, so a change in between still arrives as an event.
    XFixesSelectCursorInput(display, DefaultRootWindow(display), XFixesDisplayCursorNotifyMask);
    XFixesCursorImage* const shown = XFixesGetCursorImage(display);
    say_cursor(display, shown ? shown->atom : None);
    XFree(shown);
}

}

// An unknown role, or grab without exactly one accelerator, ends with 2 and never prints "ready".
int main(int argc, char** argv)
{
    gtk_init(&argc, &argv);
    const std::string_view role = argc > 1 ? argv[1] : "";
    if (role == "field")
        open_field();
    else if (role == "grab" && argc == 3)
        grab(argv[2]);
    else if (role == "drag")
        offer_files(argv + 2);
    else if (role == "cursor")
        watch_cursor();
    else
        return 2;
    // Printed when the role is set up. With cursor, the line for the current shape comes before
    // it.
    say("ready");
    gtk_main();
}
