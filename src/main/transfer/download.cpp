/*
 * Fetches a file from the service into a partial file, which gets its final name only when the
 * whole body has arrived. Both entry points build the request first, so a refused address ends the
 * matter before any dialog or file. They share download and differ in the function that creates
 * the file: download_save places it where the user chose, download_open in the temporary folder,
 * to be opened afterwards.
 */
#include "main/transfer/download.h"

#include "main/transfer/file_names.h"
#include "main/transfer/partial_file.h"
#include "main/transfer/receive.h"
#include "main/transfer/service_request.h"

#include <fmt/core.h>

#include <chrono>

namespace qorn {
namespace {

constexpr uint64_t progress_step = 2'097'152;

std::string refusal_text(int status, std::string_view body)
{
    // A body that is not JSON, or has no text under "error", falls back to the status: 502 reads
    // "Ошибка 502".
    auto const reply = parse_json(body).value_or(nullptr);
    auto const& error = runtime::member(reply, "error");
    return error.is_string() ? error.get<std::string>() : fmt::format("Ошибка {}", status);
}

std::string fault_text(ReceiveFault fault)
{
    return fault == ReceiveFault::Cut ? "Связь прервалась - файл не скачан"
                                      : "Не удалось записать файл - хватает ли места на диске?";
}

// Every write went straight to the system, but a file system may still refuse them when the file is closed. The file
// is not forced onto the disk first: that would hold a large download for as long as the disk takes to write it.
Result<void> move_into_place(File& file, Path const& from, Path const& to)
{
    // Closing comes before the rename, so a file whose last data was refused does not get the
    // final name.
    if (auto closed = file.close(); !closed)
        return closed;
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error)
        return failure(system_error_text(error.value()));
    return {};
}

// Answers where the whole file lies. Nothing touches the disk until the service has said yes.
Task<Result<Path>> download(App& app, platform::HttpRequest request, std::function<Result<PartialFile>()> create_file,
    runtime::Channel on_progress)
{
    auto const sent = co_await app.platform.http.send(std::move(request));
    if (!sent)
        co_return failure("Нет связи с сервером");
    auto& response = **sent;
    // The body of a refusal is read only for its message. If even that fails, the status number is
    // what the user sees.
    if (!is_success(response)) {
        auto const body = co_await read_text(response);
        co_return failure(refusal_text(response.status(), body.value_or("")));
    }

    auto partial = create_file();
    if (!partial)
        co_return failure(partial.error());

    uint64_t last_reported = 0;
    auto const report = [&, total = announced_length(response)](uint64_t got) {
        // Reports are at least 2,097,152 bytes apart. If the count grows by 1,048,576 at a time,
        // every second call is sent on. A remainder below the step is not reported: the end shows
        // in the task's result.
        if (got - last_reported < progress_step)
            return;
        last_reported = got;
        on_progress.send({{"got", got}, {"total", total}});
    };
    auto const received = co_await receive_body(app.platform.loop, response, partial->file(), report);
    if (!received)
        co_return failure(fault_text(received.error()));

    // All of it has arrived: if it cannot get its name, the user can still rename it.
    partial->keep();
    // Closing and renaming may wait on the disk, so they run in the pool and not on the loop. The
    // job carries its own copies of what it needs from the partial file.
    auto finish = [file = partial->file(), from = partial->path(), to = partial->destination()] {
        return move_into_place(*file, from, to);
    };
    auto const finished = co_await platform::in_pool(app.platform.loop, std::move(finish));
    if (!finished)
        co_return failure(finished.error());
    co_return partial->destination();
}

int64_t milliseconds_since_epoch()
{
    using namespace std::chrono;
    // A clock set before 1970 would give a negative count, which is raised to zero.
    return std::max<int64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count(), 0);
}

}

// The texts are taken by value because the coroutine goes on after its caller's temporaries are
// gone. An empty optional is no error: the window has closed or the user dismissed the dialog.
Task<Result<std::optional<std::string>>> download_save(App& app, runtime::Caller caller, std::string url,
    std::optional<std::string> token, std::string name, runtime::Channel on_progress)
{
    auto request = service_request(app, url, token, "Этот адрес нельзя скачать");
    if (!request)
        co_return failure(request.error());

    auto* const window = app.runtime.windows().find(caller.label);
    if (!window)
        co_return std::nullopt;
    platform::FileDialog const dialog{
        .kind = platform::FileDialog::Kind::Save,
        .title = "Сохранить",
        .proposed_name = fit_file_name(clean_file_name(name)),
    };
    auto const chosen = co_await window->frame->choose_files(dialog);
    if (chosen.empty())
        co_return std::nullopt;

    // The function refers to locals of this coroutine, which stay alive while download is awaited.
    auto const create_file = [&] { return PartialFile::beside(app.transfers, chosen.front()); };
    auto const saved = co_await download(app, std::move(*request), create_file, on_progress);
    if (!saved)
        co_return failure(saved.error());
    co_return saved->native();
}

Task<Result<void>> download_open(
    App& app, std::string url, std::optional<std::string> token, std::string name, runtime::Channel on_progress)
{
    auto request = service_request(app, url, token, "Этот адрес нельзя открыть");
    if (!request)
        co_return failure(request.error());

    // The time is taken here, before the request is sent, and not when the file is created.
    auto const create_file = [&, started = milliseconds_since_epoch()] {
        return PartialFile::temporary(app.transfers, app.platform.application.folders().temporary, started, name);
    };
    auto const saved = co_await download(app, std::move(*request), create_file, on_progress);
    if (!saved)
        co_return failure(saved.error());
    // By now the file is closed and has its final name. A failure to open it does not undo the
    // download here.
    auto const opened = co_await app.platform.opener.open_path(*saved);
    if (!opened)
        co_return failure("Не удалось открыть файл");
    co_return {};
}

}
