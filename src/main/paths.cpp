/*
 * Names the files in the data folder, writes them, and puts failures into the user's words. The
 * path getters all go through data_file. A missing folder travels on as an empty optional until
 * write_private_file turns it into an error, so a caller can pass the path straight on.
 */
#include "main/paths.h"

#include "base/log.h"

#include <fmt/core.h>

#include <cerrno>

namespace qorn {

namespace {

// A relative folder would follow the working directory, and so names no place of ours: the token could land anywhere.
std::optional<Path> data_file(App const& app, std::string_view name)
{
    auto const& folder = app.platform.application.folders().data;
    if (!folder.is_absolute())
        return std::nullopt;
    return folder / name;
}

// The system describes its errors in English words, which are told apart here.
std::string users_words(Path const& path, std::string const& system_text)
{
    static std::pair<int, std::string_view> const known[] = {
        {ENOSPC, "на диске нет места"},
        {EDQUOT, "на диске нет места"},
        {EROFS, "диск открыт только для чтения"},
        {EACCES, "нет прав на запись в папку данных"},
        {EPERM, "нет прав на запись в папку данных"},
    };
    // The failed write gives back only a text, so each known number is turned into its text and
    // compared. The text of ENOSPC gives "на диске нет места"; one that matches nothing in the
    // table gets the general sentence with the path.
    for (auto const& [number, words] : known) {
        if (system_error_text(number) == system_text)
            return std::string(words);
    }
    return fmt::format("не удаётся записать {}", path.string());
}

}

std::optional<Path> session_file_path(App const& app)
{
    return data_file(app, "session");
}

std::optional<Path> folders_file_path(App const& app)
{
    return data_file(app, "folders.json");
}

std::optional<Path> shortcuts_file_path(App const& app)
{
    return data_file(app, "shortcuts.json");
}

std::optional<Path> tray_hint_file_path(App const& app)
{
    return data_file(app, "tray-hint");
}

Result<void> write_private_file(std::optional<Path> const& path, std::string_view content)
{
    if (!path)
        return failure("нет папки данных");
    // The dereferenced Path selects the function of the same name from base/file.h. Passing the
    // optional itself would call this one again, without end.
    auto written = write_private_file(*path, content);
    if (!written) {
        log("files", "cannot write {}: {}", path->filename().string(), written.error());
        return failure(users_words(*path, written.error()));
    }
    return {};
}

void tell_of_unusable_file(App& app, std::string title, std::string_view lost, std::optional<Path> const& kept_as)
{
    // The period after the loss is added here, so the caller's text has to come without one.
    auto body =
        kept_as ? fmt::format("{}. Прежний файл сохранён как {}.", lost, kept_as->string()) : fmt::format("{}.", lost);
    // Without a notification service, the log still tells.
    std::ignore = app.platform.notifications.show({.title = std::move(title), .body = std::move(body)});
}

}
