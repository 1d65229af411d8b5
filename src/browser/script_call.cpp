/*
 * Runs the page script in a view and turns what comes back into a value or an error text.
 * call_text puts the inputs in front of the script, and the evaluation and a timer share one
 * future, so a page that never answers ends the wait too. The marker is made on the first call and
 * then kept in the browser.
 */
#include "browser/script_call.h"

#include "base/future.h"
#include "browser/page_script.h"
#include "runtime/arguments.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace qorn::browser {

namespace {

// Another in every run, so that no site's own attribute is taken for it, and the same for every tab of the run.
std::string make_marker()
{
    auto const since_epoch = std::chrono::system_clock::now().time_since_epoch();
    auto const nanoseconds = static_cast<uint64_t>(
        std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count()));
    // The process id is mixed in from bit 20 up, so two processes that read the same time get
    // different markers. Time 0 and process 1 would give "data-v100000".
    return fmt::format("data-v{:x}", nanoseconds ^ (static_cast<uint64_t>(getpid()) << 20U));
}

// The script's inputs travel as JSON literals only, so none of them can become code.
std::string call_text(PageOperation const& operation, std::string const& marker)
{
    // The outer braces give the constants a block of their own, so that a second call in the same
    // document does not declare them twice.
    return fmt::format("'use strict'; {{ const [op, a, ATTR, HOST] = {};\n{}}}",
        json_text(Json::array({operation.op, operation.args, marker, operation.host})), agent_page_script);
}

// A reply can fail in layers: the evaluation failed or timed out, it gave no value, or its text is
// not JSON. Only then does "ok" decide between "v" and "error".
Result<Json> read_reply(platform::WebView::Evaluation const& evaluation)
{
    if (!evaluation)
        return failure("Страница не ответила - возможно, она ещё загружается. Подожди (browser_wait) и повтори");
    if (!*evaluation)
        return failure("Страница не ответила на запрос агента");
    auto reply = parse_json(**evaluation);
    if (!reply)
        return failure("Ответ страницы не читается как JSON");
    if (runtime::member(*reply, "ok") == true)
        return std::move((*reply)["v"]);
    auto const& error = runtime::member(*reply, "error");
    return failure(error.is_string() ? error.get<std::string>() : "Ошибка на странице");
}

}

Task<Result<Json>> agent_eval_with_reply(AgentBrowser& browser, platform::WebView& view, PageOperation operation)
{
    if (browser.marker.empty())
        browser.marker = make_marker();

    Future<platform::WebView::Evaluation> reply;
    auto const timer =
        browser.platform.loop.after(page_patience, [resolve = reply.resolver()] { resolve(failure("timed out")); });
    view.evaluate(call_text(operation, browser.marker), reply.resolver());
    auto const evaluation = co_await reply;
    co_return read_reply(evaluation);
}

}
