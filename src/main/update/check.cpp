/*
 * Asks the update feed whether there is a newer release and answers the page with its version and
 * notes, or with null. The address and the installation are checked before anything is sent. One
 * timer covers the whole exchange, from the request to the parsed reply. The outcome is also
 * stored in the App's shared update state.
 */
#include "main/update/check.h"

#include "base/interruptible.h"
#include "main/transfer/receive.h"
#include "main/update/feed.h"
#include "main/update/installation.h"
#include "main/update/request.h"

namespace qorn {
namespace {

constexpr std::chrono::seconds check_timeout{30};

Result<platform::Url> feed_url(App const& app)
{
    auto const& settings = app.runtime.settings();
    if (settings.update_endpoint.empty())
        return failure("Updater does not have any endpoints set.");
    auto url = app.platform.urls.parse(feed_address(settings.update_endpoint, settings.version));
    if (url && url->scheme != "https")
        return failure("The configured updater endpoint must use a secure protocol like `https`.");
    // An address that could not be parsed passes the check above, and its error comes out here,
    // but only if the installation is in order. Otherwise the installation's error wins.
    return require_installation(app.platform.application.executable(), settings).and_then([&] { return url; });
}

Task<Result<std::optional<Update>>> ask_feed(App& app, platform::Url url)
{
    auto const sent = co_await send_updater_request(app.platform.http, url, "application/json");
    if (!sent)
        co_return failure(sent.error());
    auto& response = **sent;
    // 204 is a success too, so it must be caught before the body is read, as an empty one would
    // fail as JSON.
    if (response.status() == 204)
        co_return std::nullopt;
    if (!is_success(response))
        co_return failure("Could not fetch a valid release JSON from the remote");

    auto const body = co_await receive_whole(response);
    if (!body)
        co_return failure(unreadable_text(url, body.error().text));
    auto const document = parse_json(body->data);
    if (!document)
        co_return failure(unreadable_text(url, document.error()));
    co_return offered_update(*document, app.runtime.settings().version);
}

}

Task<Result<Json>> update_check(App& app)
{
    auto const url = feed_url(app);
    if (!url)
        co_return failure(url.error());

    // Declared before the timer and the waiting task, which both refer to it, so that it is
    // destroyed after them.
    Signal<> timed_out;
    auto const timer = app.platform.loop.after(check_timeout, [&timed_out] { timed_out.emit(); });
    Interruptible asking(ask_feed(app, *url), timed_out);
    auto const answer = co_await asking;
    // The answer has three layers: empty outside means the time ran out, an error inside means the
    // feed failed, and an empty update means there is none to offer.
    if (!answer)
        co_return failure(unanswered_text(*url, "operation timed out"));
    if (!*answer)
        co_return failure(answer->error());

    // A check that finds nothing clears what an earlier one found, while one that fails or times
    // out returns before this and leaves it.
    auto const& found = app.updates.found = **answer;
    Json reply;
    if (found)
        reply = {{"version", found->version}, {"notes", found->notes}};
    co_return Result<Json>(tl::in_place, std::move(reply));
}

}
