/*
 * Keeps the list of folders that the user has opened to the pages, and opens them again from the
 * stored copy. A new choice takes three steps: the path becomes text, the file scope admits it,
 * and the list file gets it at the front. The list is read from the file for each use, and no copy
 * is kept in App.
 */
#include "main/folders/project_folders.h"

#include "main/paths.h"
#include "main/stored_json.h"

namespace qorn {

namespace {

constexpr size_t max_remembered_folders = 50;

// As pages and the stored list will see it, so that a name that is not UTF-8 still equals its earlier entry.
std::string as_text(Path const& path)
{
    return Json::parse(json_text(path.native()));
}

void remember(App const& app, std::string const& folder)
{
    auto folders = load_project_folders(app);
    // Removed before the insert, so that a folder chosen again moves up instead of appearing
    // twice: a, b, c with c chosen becomes c, a, b. When a 51st folder comes in, the last one
    // drops off.
    std::erase(folders, folder);
    folders.insert(folders.begin(), folder);
    if (folders.size() > max_remembered_folders)
        folders.resize(max_remembered_folders);
    // Unsaved, the folder is still open until the application quits.
    (void)write_private_file(folders_file_path(app), json_text(folders));
}

}

std::vector<std::string> load_project_folders(App const& app)
{
    return read_stored_json<std::vector<std::string>>(folders_file_path(app)).value;
}

void allow_project_folders(App& app)
{
    auto const stored = read_stored_json<std::vector<std::string>>(folders_file_path(app));
    if (stored.unusable)
        tell_of_unusable_file(app, "Папки проектов закрыты",
            "Список папок, открытых для кода, не читается, и их нужно выбрать заново", stored.kept_as);
    for (auto const& folder : stored.value)
        app.runtime.file_scope().allow_folder(folder);
}

Task<std::optional<std::string>> project_folder_pick(App& app, runtime::Caller caller)
{
    auto* const window = app.runtime.windows().find(caller.label);
    // The dialog is opened from the window that asked. If that is gone, the answer is the same as
    // for a cancel.
    if (!window)
        co_return std::nullopt;
    platform::FileDialog const dialog{.kind = platform::FileDialog::Kind::OpenFolder, .title = "Папка проекта"};
    auto const chosen = co_await window->frame->choose_files(dialog);
    if (chosen.empty())
        co_return std::nullopt;

    // The same text goes to the file scope, the stored list and the page, so all three name the
    // folder alike.
    auto folder = as_text(chosen.front());
    app.runtime.file_scope().allow_folder(folder);
    remember(app, folder);
    co_return folder;
}

}
