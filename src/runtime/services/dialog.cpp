/*
 * Shows the open, save and message dialogs on the window of the page that asked, and answers with
 * the user's choice. Both open and save go through choose, which adds each chosen path to the file
 * scope, the same one that the file commands check.
 */
#include "runtime/services/services.h"

namespace qorn::runtime {

namespace {

using platform::FileDialog;

// Adds only the reading from JSON, so it can be handed on as the platform's own filter.
struct Filter : platform::FileFilter {
    static Result<Filter> from_json(Json const& value)
    {
        Filter filter;
        return read_members(value, "name", filter.name, "extensions", filter.extensions).map([&] { return filter; });
    }
};

// By choosing a path, the user hands it to the page.
Task<std::vector<std::string>> choose(Services& services, Caller caller, FileDialog dialog)
{
    auto const paths = co_await calling_window(services, caller).choose_files(std::move(dialog));
    for (auto const& path : paths)
        services.file_scope.allow_file(path);
    co_return std::vector<std::string>(paths.begin(), paths.end());
}

// Not a coroutine: the dialog has its own copy of the filter before the task is returned, so the
// reference need not outlive this call.
Task<std::vector<std::string>> open(Services& services, Caller caller, std::string title, std::optional<bool> multiple,
    std::optional<Filter> const& filter)
{
    auto const kind = multiple.value_or(false) ? FileDialog::Kind::OpenFiles : FileDialog::Kind::OpenFile;
    return choose(services, std::move(caller), {.kind = kind, .title = std::move(title), .filter = filter});
}

Task<std::optional<std::string>> save(Services& services, Caller caller, std::string title, std::string name)
{
    // The name may come from a model, and must not steer the dialog into another folder.
    FileDialog dialog{
        .kind = FileDialog::Kind::Save, .title = std::move(title), .proposed_name = Path(name).filename()};
    auto const paths = co_await choose(services, std::move(caller), std::move(dialog));
    // No path means that the user chose none, which is an answer and not an error.
    if (paths.empty())
        co_return std::nullopt;
    co_return paths.front();
}

Task<bool> message(Services& services, Caller const& caller, std::string title, std::string text, std::string_view kind,
    std::string ok, std::optional<std::string> cancel)
{
    // Any kind other than "warning" gives an ordinary message.
    platform::MessageDialog dialog{
        .title = std::move(title),
        .text = std::move(text),
        .warning = kind == "warning",
        .ok_label = std::move(ok),
        .cancel_label = std::move(cancel),
    };
    return calling_window(services, caller).ask(std::move(dialog));
}

}

void add_dialog_commands(Commands& commands, Services& services)
{
    commands.add("plugin:dialog|open", open, services, {"title", "multiple", "filter"});
    commands.add("plugin:dialog|save", save, services, {"title", "name"});
    commands.add("plugin:dialog|message", message, services, {"title", "text", "kind", "ok", "cancel"});
}

}
