#pragma once

#include "base/task.h"
#include "platform/linux/glib.h"
#include "platform/window.h"

#include <gtk/gtk.h>

namespace qorn::platform {

// Light or dark, for menus and dialogs and for the pages' `prefers-color-scheme`. GTK has one theme for the process.
class Theme {
public:
    Theme();

    void set(Appearance);

private:
    Task<> follow_desktop();
    void desktop_scheme_changed(GVariant* value);
    void apply();
    void return_to_desktop_theme();

    Appearance m_appearance = Appearance::System;
    bool m_desktop_prefers_dark = false;
    // The desktop's theme, while another stands in for it.
    std::optional<std::string> m_replaced_theme;
    Ref<GDBusProxy> m_portal;
    Subscription m_portal_signal;
    TaskScope m_tasks;
};

}
