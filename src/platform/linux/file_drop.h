#pragma once

#include "base/signal.h"
#include "platform/web.h"

#include <gtk/gtk.h>

namespace qorn::platform {

// Takes files that other programs drag onto a web view before the engine sees them. Every other drag goes to the page.
class FileDropTarget {
public:
    FileDropTarget(GtkWidget* view, Signal<FileDrag const&> const& dragged);
    FileDropTarget(FileDropTarget const&) = delete;
    FileDropTarget& operator=(FileDropTarget const&) = delete;

private:
    Signal<FileDrag const&> const& m_dragged;
    bool m_inside = false;
    std::vector<Subscription> m_connections;
};

}
