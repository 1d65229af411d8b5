/*
 * Steps in front of a web view's own drag handling by connecting to its four drag signals. For a
 * drag with files from another program, each handler stops the signal, so the view's built-in
 * handler does not run; other drags pass through. A drop takes two steps: the data is requested,
 * and arrives later in a signal of its own. Listeners therefore see Enter, any number of Over,
 * Leave, and then Drop.
 */
#include "platform/linux/file_drop.h"

#include "platform/linux/glib.h"

namespace qorn::platform {

namespace {

GdkAtom uri_list()
{
    return gdk_atom_intern_static_string("text/uri-list");
}

// A dropped path is opened up to the pages, so a drag that one of our own pages made up must never count.
bool carries_files(GdkDragContext* drag)
{
    return !gtk_drag_get_source_widget(drag) && g_list_find(gdk_drag_context_list_targets(drag), uri_list());
}

std::vector<Path> local_paths(GtkSelectionData* data)
{
    std::vector<Path> paths;
    Handle<char*, g_strfreev> const uris(gtk_selection_data_get_uris(data));
    for (auto** uri = uris.get(); uri && *uri; ++uri) {
        // Addresses that name no local file fail to convert and are left out.
        if (OwnedText const path{g_filename_from_uri(*uri, nullptr, nullptr)})
            paths.emplace_back(path.get());
    }
    return paths;
}

}

// Keeps a reference to `dragged`, which must outlive this object.
FileDropTarget::FileDropTarget(GtkWidget* view, Signal<FileDrag const&> const& dragged)
    : m_dragged(dragged)
{
    using enum FileDrag::Phase;

    m_connections.push_back(
        connect(view, "drag-motion", [this](GdkDragContext* drag, int, int, guint time) -> gboolean {
            if (!carries_files(drag))
                return GDK_EVENT_PROPAGATE;
            gdk_drag_status(drag, GDK_ACTION_COPY, time);
            m_dragged.emit({std::exchange(m_inside, true) ? Over : Enter});
            return GDK_EVENT_STOP;
        }));
    // Also comes just before a drop.
    m_connections.push_back(connect(view, "drag-leave", [this, view](GdkDragContext*, guint) {
        // True only if a drag with files was seen moving here; otherwise the page gets the signal.
        if (!std::exchange(m_inside, false))
            return;
        g_signal_stop_emission_by_name(view, "drag-leave");
        m_dragged.emit({Leave});
    }));
    m_connections.push_back(connect(view, "drag-drop", [view](GdkDragContext* drag, int, int, guint time) -> gboolean {
        if (!carries_files(drag))
            return GDK_EVENT_PROPAGATE;
        gtk_drag_get_data(view, drag, uri_list(), time);
        return GDK_EVENT_STOP;
    }));
    m_connections.push_back(connect(view, "drag-data-received",
        [this, view](GdkDragContext* drag, int, int, GtkSelectionData* data, guint, guint time) {
            if (!carries_files(drag))
                return;
            // This signal has no return value to stop it with, unlike motion and drop.
            g_signal_stop_emission_by_name(view, "drag-data-received");
            auto paths = local_paths(data);
            // FALSE tells the source not to delete its files. With no usable path the drop is
            // reported as failed, and no Drop is emitted.
            gtk_drag_finish(drag, !paths.empty(), FALSE, time);
            if (!paths.empty())
                m_dragged.emit({Drop, std::move(paths)});
        }));
}

}
