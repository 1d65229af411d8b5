/*
 * Shows GTK dialogs as tasks: each builds its widget, waits in `is_accepted` while the main loop
 * runs on, and removes the widget when its locals go. The file dialog repeats that wait, because a
 * file that exists leads to a second question, shown as a message dialog with the chooser as its
 * parent. A refusal there returns the user to the same chooser. Losing the parent window counts as
 * a refusal, so no task is left waiting for it.
 */
#include "platform/linux/dialogs.h"

#include "platform/linux/user_answer.h"
#include "platform/linux/widget.h"
#include "platform/linux/window_manager.h"

#include <fmt/core.h>

namespace qorn::platform {

namespace {

constexpr auto cancel_label = "Отмена";

Task<bool> is_accepted(GtkWidget* dialog, GtkWindow* parent)
{
    // Both handlers refer to this local. They are declared after it, and so are disconnected
    // before it goes.
    UserAnswer<bool> answer;
    // Closing the window gives GTK_RESPONSE_DELETE_EVENT, which counts as a refusal just as Cancel
    // does.
    auto const response = connect(dialog, "response", [&answer](int id) { answer.give(id == GTK_RESPONSE_ACCEPT); });
    auto const orphaned = connect(parent, "destroy", [&answer] { answer.give(false); });

    gtk_window_set_transient_for(GTK_WINDOW(dialog), parent);
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    gtk_widget_show(dialog);
    activate_window(GTK_WINDOW(dialog));
    co_return co_await answer.given();
}

// Declared before the dialog, it acts once that is gone. A window manager might choose another window.
Subscription return_focus_to(GtkWindow* parent)
{
    // The bare pointer holds because the calling tasks keep a `Ref` as a parameter, which outlives
    // their locals. A parent that is no longer visible is left alone.
    return Subscription([parent] {
        if (gtk_widget_get_visible(GTK_WIDGET(parent)))
            activate_window(parent);
    });
}

void add_buttons(GtkWidget* dialog, std::string const& accept, std::optional<std::string> const& cancel)
{
    if (cancel)
        gtk_dialog_add_button(GTK_DIALOG(dialog), cancel->c_str(), GTK_RESPONSE_CANCEL);
    // Focus and default response both go to the accepting button, so Enter accepts.
    gtk_widget_grab_focus(gtk_dialog_add_button(GTK_DIALOG(dialog), accept.c_str(), GTK_RESPONSE_ACCEPT));
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
}

// GTK's patterns mind the letter case, so "jpg" becomes "*.[jJ][pP][gG]".
std::string any_case_pattern(std::string_view extension)
{
    std::string pattern = "*.";
    for (auto const letter : extension) {
        // Digits and other characters stay as they are: "mp4" becomes "*.[mM][pP]4".
        if (g_ascii_isalpha(letter))
            pattern += {'[', g_ascii_tolower(letter), g_ascii_toupper(letter), ']'};
        else
            pattern += letter;
    }
    return pattern;
}

// The new filter has a floating reference, which `gtk_file_chooser_add_filter` takes over, so
// nothing here releases it.
GtkFileFilter* create_filter(FileFilter const& wanted)
{
    auto* const filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, wanted.name.c_str());
    for (auto const& extension : wanted.extensions)
        gtk_file_filter_add_pattern(filter, any_case_pattern(extension).c_str());
    return filter;
}

// The verb labels the accepting button, and is the window's title too when the request has none.
struct ChooserStyle {
    GtkFileChooserAction action;
    char const* verb;
};

ChooserStyle chooser_style(FileDialog::Kind kind)
{
    if (kind == FileDialog::Kind::Save)
        return {GTK_FILE_CHOOSER_ACTION_SAVE, "Сохранить"};
    if (kind == FileDialog::Kind::OpenFolder)
        return {GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, "Выбрать"};
    // OpenFile and OpenFiles share this style; `create_chooser` tells them apart by allowing a
    // multiple selection.
    return {GTK_FILE_CHOOSER_ACTION_OPEN, "Открыть"};
}

OwnedWidget create_chooser(FileDialog const& request)
{
    auto const [action, verb] = chooser_style(request.kind);
    auto dialog = own(GTK_WIDGET(g_object_new(GTK_TYPE_FILE_CHOOSER_DIALOG, "action", action, "title",
        request.title.empty() ? verb : request.title.c_str(), nullptr)));
    add_buttons(dialog.get(), verb, cancel_label);

    auto* const chooser = GTK_FILE_CHOOSER(dialog.get());
    gtk_file_chooser_set_select_multiple(chooser, request.kind == FileDialog::Kind::OpenFiles);
    if (request.filter)
        gtk_file_chooser_add_filter(chooser, create_filter(*request.filter));
    if (request.kind == FileDialog::Kind::Save) {
        // Null when the user has no download folder configured; the home folder then takes its
        // place.
        auto const* const downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
        gtk_file_chooser_set_current_folder(chooser, downloads ? downloads : g_get_home_dir());
        gtk_file_chooser_set_current_name(chooser, request.proposed_name.c_str());
    }
    return dialog;
}

std::vector<Path> chosen_paths(GtkWidget* dialog)
{
    std::vector<Path> paths;
    // The handle frees the list's nodes only. Each name is a string of its own, which `OwnedText`
    // frees once the path has copied it.
    Handle<GSList, g_slist_free> const names(gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog)));
    for (auto const* name = names.get(); name; name = name->next)
        paths.emplace_back(OwnedText(static_cast<char*>(name->data)).get());
    return paths;
}

// GTK's own question would run a nested loop, and in the language of the desktop.
Task<bool> may_write(GtkWidget* chooser, Path path)
{
    if (!g_file_test(path.c_str(), G_FILE_TEST_EXISTS))
        co_return true;
    // A file name need not be UTF-8, but a label must be; this gives a form fit for display.
    OwnedText const name(g_filename_display_basename(path.c_str()));
    MessageDialog const question{
        .title = "Заменить файл?",
        .text = fmt::format("Файл «{}» уже существует. Его содержимое будет потеряно.", name.get()),
        .warning = true,
        .ok_label = "Заменить",
        .cancel_label = cancel_label,
    };
    // With the chooser as parent, its destruction answers the question with false.
    co_return co_await show_message_dialog(retain(GTK_WINDOW(chooser)), question);
}

}

// Parent and message are taken by value, so the task has its own while it is suspended.
Task<bool> show_message_dialog(Ref<GtkWindow> parent, MessageDialog message)
{
    auto const refocus = return_focus_to(parent.get());
    auto const dialog = own(GTK_WIDGET(
        g_object_new(GTK_TYPE_MESSAGE_DIALOG, "message-type", message.warning ? GTK_MESSAGE_WARNING : GTK_MESSAGE_INFO,
            "text", message.title.c_str(), "secondary-text", message.text.c_str(), nullptr)));
    gtk_window_set_title(GTK_WINDOW(dialog.get()), message.title.c_str());
    add_buttons(dialog.get(), message.ok_label, message.cancel_label);
    co_return co_await is_accepted(dialog.get(), parent.get());
}

Task<std::vector<Path>> show_file_dialog(Ref<GtkWindow> parent, FileDialog request)
{
    auto const refocus = return_focus_to(parent.get());
    auto const dialog = create_chooser(request);
    // Takes an open question about overwriting down with it.
    gtk_window_set_destroy_with_parent(GTK_WINDOW(dialog.get()), TRUE);
    auto const is_open = [&dialog] { return gtk_widget_get_visible(dialog.get()); };

    // If "a.txt" exists and the user declines to replace it, the loop waits on the same chooser
    // again, with its folder and name as they were left.
    do {
        auto const accepted = co_await is_accepted(dialog.get(), parent.get());
        // The chooser may have gone during the wait, and its selection is read only while it is
        // still shown.
        if (!accepted || !is_open())
            break;
        auto paths = chosen_paths(dialog.get());
        // Only Save asks about overwriting. An empty selection returns here too, so `front` below
        // has an element.
        if (request.kind != FileDialog::Kind::Save || paths.empty())
            co_return paths;
        if (co_await may_write(dialog.get(), paths.front()))
            co_return paths;
    } while (is_open());
    // An empty result stands for a cancelled dialog as well as for one that has gone.
    co_return {};
}

Task<> show_about_dialog(Ref<GtkWindow> parent, About about)
{
    auto const version = "Версия " + about.version;
    auto const dialog = own(GTK_WIDGET(
        g_object_new(GTK_TYPE_MESSAGE_DIALOG, "text", about.name.c_str(), "secondary-text", version.c_str(), nullptr)));
    gtk_window_set_title(GTK_WINDOW(dialog.get()), ("О " + about.name).c_str());
    add_buttons(dialog.get(), "Закрыть", std::nullopt);

    // The list is ours but the icons in it are not, so only its nodes are freed. Without default
    // icons it is null, and the dialog has no logo.
    Handle<GList, g_list_free> const icons(gtk_window_get_default_icon_list());
    if (icons) {
        auto* const area = GTK_BOX(gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(dialog.get())));
        auto* const logo = gtk_image_new_from_pixbuf(GDK_PIXBUF(icons->data));
        gtk_box_pack_start(area, logo, FALSE, FALSE, 0);
        // Packing puts the logo after the texts; position 0 moves it above them.
        gtk_box_reorder_child(area, logo, 0);
        gtk_widget_show(logo);
    }
    // The answer does not matter here, but the wait keeps the dialog alive until it is closed.
    co_await is_accepted(dialog.get(), parent.get());
}

}
