#include "main/transfer/upload.h"

#include "base/interruptible.h"
#include "base/subscription.h"
#include "main/transfer/receive.h"
#include "main/transfer/service_request.h"
#include "main/transfer/upload_body.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <memory>

namespace qorn {
namespace {

using Response = std::unique_ptr<platform::HttpResponse>;

bool is_upload_cancelled(App const& app, std::string_view id)
{
    return app.transfers.uploads_registry.contains(id);
}

bool has_line_break(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Null when the request fails or is cancelled. A cancel also ends the wait for a server that has stopped reading.
Task<Response> post(App& app, platform::HttpRequest request, std::shared_ptr<UploadBody> body, Signal<>& stop)
{
    request.method = "POST";
    auto const size = body->size();
    request.body = platform::StreamedBody{size, [body](std::span<char> buffer) { return body->read(buffer); }};
    Interruptible sending(app.platform.http.send(std::move(request)), stop);
    auto sent = co_await sending;
    co_return sent&&* sent ? std::move(**sent) : nullptr;
}

}

Task<Result<Json>> upload_file(App& app, std::string url, std::optional<std::string> token, std::string path,
    std::optional<std::string> content_type, std::string id, std::optional<Json> form, runtime::Channel on_progress)
{
    auto request = service_request(app, url, token, "Этот адрес не принимает файлы");
    if (!request)
        co_return failure(request.error());

    // What a page may not read, it may not upload and fetch back either. A pipe must not block the opening.
    auto file = app.runtime.file_scope().check(path).and_then(
        [](Path const& allowed) { return File::open(allowed, O_RDONLY | O_NONBLOCK); });
    if (!file)
        co_return failure("Не удалось открыть файл");
    auto const total = file->size();
    if (!total)
        co_return failure(total.error());

    auto const file_type = content_type.value_or("application/octet-stream");
    auto envelope = form ? multipart_envelope(*form, file_type, multipart_boundary(getpid(), id)) : Envelope{file_type};
    request->headers.emplace_back("Content-Type", envelope.content_type);

    // The body is read on the HTTP client's thread, so it tells that thread of a cancel through a flag of its own.
    auto const cancelled = std::make_shared<std::atomic<bool>>(is_upload_cancelled(app, id));
    Signal<> stop;
    auto const listening = app.transfers.upload_cancelled.connect([&](std::string_view cancelled_id) {
        if (cancelled_id != id)
            return;
        *cancelled = true;
        stop.emit();
    });
    // What the thread reports waits for a turn of the main loop, when the reply may have gone already: a channel says
    // nothing after the reply to its call.
    auto const answered = std::make_shared<bool>(false);
    Subscription const answering([answered] { *answered = true; });
    auto const report = [&loop = app.platform.loop, on_progress, total = *total, answered](uint64_t sent) {
        loop.post([on_progress, sent, total, answered] {
            if (!*answered)
                on_progress.send({{"sent", sent}, {"total", total}});
        });
    };
    on_progress.send({{"sent", 0}, {"total", *total}});
    auto const is_cancelled = [cancelled] { return cancelled->load(); };
    auto body = std::make_shared<UploadBody>(
        std::move(*file), *total, std::move(envelope), UploadBody::Hooks{is_cancelled, report});

    // In a form the type stands inside the body, where the HTTP client does not check it.
    Response response;
    if (!has_line_break(file_type) && !has_line_break(token.value_or("")))
        response = co_await post(app, std::move(*request), std::move(body), stop);

    if (app.transfers.uploads_registry.erase(id) > 0)
        co_return failure("cancelled");
    if (!response)
        co_return failure("Нет связи с сервером - загрузка прервалась");
    // A refusal stands without its words, but an acceptance cut short would pass for one that names no file. A body of
    // a declared length shows a cut, so an empty one is whole. One that ends with its connection shows none, but the
    // service always names what it stored.
    auto const text = co_await read_text(*response);
    auto const is_whole = text && (!text->empty() || declared_length(*response));
    if (is_success(*response) && !is_whole)
        co_return failure("Нет связи с сервером - загрузка прервалась");
    Json reply{{"status", response->status()}, {"body", text.value_or("")}};
    co_return reply;
}

void upload_cancel(App& app, std::string id)
{
    app.transfers.uploads_registry.insert(id);
    app.transfers.upload_cancelled.emit(id);
}

}
