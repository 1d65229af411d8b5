#include "platform/linux/page_dialogs.h"

#include "platform/linux/glib.h"

#include <string_view>

namespace qorn::platform {

PageDialogs::PageDialogs(WebKitWebView* view)
    : m_view(view)
{
    m_connections.push_back(connect(view, "script-dialog", [this](WebKitScriptDialog* dialog) -> gboolean {
        if (webkit_script_dialog_get_dialog_type(dialog) != WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM)
            return !is_attended();
        // Declining this one would mean that the page can never be left.
        webkit_script_dialog_confirm_set_confirmed(dialog, TRUE);
        return TRUE;
    }));
    m_connections.push_back(connect(view, "run-file-chooser", [this](WebKitFileChooserRequest* request) -> gboolean {
        if (is_attended())
            return FALSE;
        webkit_file_chooser_request_cancel(request);
        return TRUE;
    }));
    m_connections.push_back(
        connect(view, "print", [this](WebKitPrintOperation*) -> gboolean { return !is_attended(); }));
}

// The engine draws its dialog as a child of the view, and has no call that takes it down.
void PageDialogs::dismiss()
{
    auto const destroy_dialog = [](GtkWidget* child, gpointer) {
        if (std::string_view(G_OBJECT_TYPE_NAME(child)).starts_with("WebKitScriptDialog"))
            gtk_widget_destroy(child);
    };
    gtk_container_forall(GTK_CONTAINER(m_view), destroy_dialog, nullptr);
}

Subscription PageDialogs::suppress()
{
    dismiss();
    ++*m_suppressions;
    return Subscription([count = m_suppressions] { --*count; });
}

bool PageDialogs::is_attended() const
{
    return *m_suppressions == 0 && gtk_widget_has_focus(GTK_WIDGET(m_view));
}

}
