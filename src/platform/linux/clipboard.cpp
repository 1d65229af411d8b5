#include "platform/linux/clipboard.h"

#include "platform/linux/event_loop.h"

#include <gtk/gtk.h>

namespace qorn::platform {

namespace {

// GTK would wait half a minute for an owner that hangs.
constexpr std::chrono::seconds owner_patience{2};

using Text = Future<std::optional<std::string>>;

void receive_text(GtkClipboard*, char const* text, gpointer data)
{
    std::unique_ptr<Text::Resolver> const resolve(static_cast<Text::Resolver*>(data));
    (*resolve)(text ? std::optional<std::string>(text) : std::nullopt);
}

}

Task<std::optional<std::string>> X11Clipboard::read_text()
{
    Text text;
    auto const timeout = start_timer(owner_patience, [resolve = text.resolver()] { resolve(std::nullopt); });
    gtk_clipboard_request_text(
        gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), receive_text, new Text::Resolver(text.resolver()));
    co_return co_await text;
}

Result<void> X11Clipboard::write_text(std::string const& text)
{
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), text.data(), static_cast<int>(text.size()));
    // GTK does not say whether it got the selection. An owner in another program is not found here.
    if (!gdk_selection_owner_get(GDK_SELECTION_CLIPBOARD))
        return failure("the X server did not give us the selection");
    return {};
}

}
