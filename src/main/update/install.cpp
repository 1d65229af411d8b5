/*
 * Carries an update from download to restart. `update_install` runs the download as a task that
 * `update_cancel` can interrupt, then hands the verified bytes to `install`, which replaces the
 * files directly or, if the folder refuses the write, through an administrator's process.
 * Verifying and unpacking run in the pool, and the coroutines wait for them.
 */
#include "main/update/install.h"

#include "base/interruptible.h"
#include "main/transfer/receive.h"
#include "main/update/installation.h"
#include "main/update/request.h"
#include "main/update/signature.h"

#include <cerrno>

namespace qorn {
namespace {

constexpr uint64_t progress_step = 262'144;

// Kept in memory, so that what is installed is the very bytes that were verified.
using Package = std::shared_ptr<std::string const>;

// Limits the messages to one for each `progress_step` bytes, plus one when `got` reaches the
// total. With a total of 500,000 and chunks of 100,000, it reports 300,000 and 500,000. A total of
// 0 is sent as null.
std::function<void(uint64_t)> progress_reporter(runtime::Channel channel, uint64_t total)
{
    return [channel, total, last_reported = uint64_t{0}](uint64_t got) mutable {
        if (got - last_reported < progress_step && got != total)
            return;
        last_reported = got;
        channel.send({{"got", got}, {"total", total > 0 ? Json(total) : Json()}});
    };
}

Task<Result<Package>> update_download_task(App& app, Update update, runtime::Channel on_progress)
{
    auto const url = app.platform.urls.parse(update.url);
    if (!url)
        co_return failure(url.error());
    auto const sent = co_await send_updater_request(app.platform.http, *url, "application/octet-stream");
    if (!sent)
        co_return failure(sent.error());
    auto& response = **sent;
    if (!is_success(response))
        co_return failure(refused_download_text(response.status()));

    auto const report = progress_reporter(on_progress, announced_length(response));
    auto body = co_await receive_whole(response, report);
    if (!body)
        co_return failure(unreadable_text(*url, body.error().text));

    auto const package = std::make_shared<std::string const>(std::move(body->data));
    // The closure owns its copies of the signature and the key and a share of the package, so the
    // work in the pool uses neither `app` nor this coroutine's frame.
    auto verify = [package, signature = update.signature, key = app.runtime.settings().update_key] {
        return verify_signature(*package, signature, key);
    };
    auto const verified = co_await platform::in_pool(app.platform.loop, std::move(verify));
    if (!verified)
        co_return failure(verified.error());
    co_return package;
}

// A folder without write permission refuses with EACCES, and a sticky one that holds another's files with EPERM. An
// administrator can get past both.
bool is_refused_write(std::string_view error)
{
    // Compares the whole text, so it depends on `outcome_of` in installation.cpp passing up
    // `system_error_text` with nothing added. A prefix there would stop the retry as
    // administrator.
    return error == system_error_text(EACCES) || error == system_error_text(EPERM);
}

Task<Result<void>> install(App& app, Package package, std::string signature)
{
    auto& application = app.platform.application;
    auto work = [package, executable = application.executable()] { return install_package(*package, executable); };
    auto const installed = co_await platform::in_pool(app.platform.loop, std::move(work));
    // Any other failure, such as a damaged package or a full disk, is returned as it is, since
    // more rights would not cure it.
    if (installed || !is_refused_write(installed.error()))
        co_return installed;

    std::vector<std::string> const arguments{std::string(install_option), std::move(signature)};
    co_return co_await application.run_as_administrator(arguments, *package);
}

}

Task<Result<void>> update_install(App& app, runtime::Channel on_progress)
{
    if (!app.updates.found)
        co_return failure("Обновление не найдено - проверьте ещё раз");
    // A copy, so that a check answered during the download cannot change which signature goes with
    // the package.
    auto const update = *app.updates.found;

    Interruptible downloading(update_download_task(app, update, on_progress), app.updates.download_cancelled);
    auto const package = co_await downloading;
    // There are two layers: an empty outer value means that the cancel signal came first, and the
    // inner one holds the download's own failure.
    if (!package)
        co_return failure("cancelled");
    if (!*package)
        co_return failure(package->error());

    on_progress.send({{"installing", true}});
    auto const installed = co_await install(app, **package, update.signature);
    if (!installed)
        co_return installed;

    app.platform.application.restart();
    // Nothing fulfils this future, so the caller gets no answer after a successful install and
    // just waits for the restart.
    Future<Result<void>> never;
    co_return co_await never;
}

void update_cancel(App& app)
{
    app.updates.download_cancelled.emit();
}

}
