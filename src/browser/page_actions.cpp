#include "browser/page_actions.h"

#include "base/base64.h"
#include "base/future.h"
#include "base/text.h"
#include "browser/addresses.h"
#include "browser/failed_load.h"
#include "browser/script_call.h"
#include "browser/sensitive_sites.h"
#include "browser/tab_list.h"
#include "runtime/arguments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qorn::browser {

namespace {

using namespace std::chrono_literals;
using runtime::member;

// These run on view-only sites too. Besides them agent_browser_call accepts only "click" and
// "type", which are judged by host first.
constexpr auto looking_operations =
    std::to_array<std::string_view>({"has", "read", "back", "state", "scroll", "inspect"});

constexpr auto poll_interval = 250ms;
// A click's navigation takes a moment to start, and until then the old page is "complete".
constexpr auto settling_time = 600ms;
constexpr int jpeg_quality = 55;

std::chrono::milliseconds wait_limit(std::optional<uint64_t> ms)
{
    // No value means 3000, 50 becomes 200 and 60000 becomes 15000. Clamping while the number is
    // still unsigned keeps a huge one from overflowing the signed count of milliseconds.
    return std::chrono::milliseconds(std::clamp<uint64_t>(ms.value_or(3000), 200, 15000));
}

double viewport_width(Json const& state)
{
    auto const& width = member(state, "vw");
    return width.is_number() ? std::max(width.get<double>(), 100.0) : 1200;
}

int snapshot_width(double viewport, std::optional<uint32_t> max_px)
{
    auto const limit = std::clamp<double>(max_px.value_or(1280), 320, 1600);
    // A viewport of 1400 without max_px gives 1280. One of 900 with max_px 2000 gives 900, so the
    // picture is never asked for wider than the page.
    return static_cast<int>(std::lround(std::min(viewport, limit)));
}

// A page that did not come is not to be taken for one that did: the agent hears why, and at the address it asked for
// rather than at the document that stands in for it.
void tell_failure(AgentBrowser const& browser, std::string_view label, Json& state)
{
    auto const* const tab = find_tab(browser, label);
    // During a navigation the recorded failure says nothing about the load that is on its way, so
    // the state is left alone.
    if (!tab || !tab->failure || !state.is_object() || tab->view->is_navigating())
        return;
    state["error"] = failure_text(tab->failure->reason);
    state["url"] = tab->failure->url;
}

// While another document is on its way, the one that answers is not the page that is waited for.
Task<Result<Json>> look_at_page(AgentBrowser& browser, Tab& tab, std::string text)
{
    // Copied, because the tab reference may dangle after the co_await.
    auto const label = tab.label;
    // Asked before and after the script: a load that ended meanwhile may have left an answer from
    // the old document. Either case is reported as "loading", so the wait goes round again.
    auto const was_navigating = tab.view->is_navigating();
    PageOperation operation{.op = text.empty() ? "state" : "has", .args = {{"text", text}}};
    auto state = co_await agent_eval_with_reply(browser, *tab.view, std::move(operation));

    auto const* const same = find_tab(browser, label);
    if (state && state->is_object() && (was_navigating || (same && same->view->is_navigating())))
        (*state)["readyState"] = "loading";
    if (state)
        tell_failure(browser, label, *state);
    co_return state;
}

}

Task<Result<Json>> agent_browser_call(AgentBrowser& browser, std::string op, Json args)
{
    if (auto const error = human_control_error(browser))
        co_return failure(*error);
    auto const tab = active_tab(browser);
    if (!tab)
        co_return failure(tab.error());
    auto const label = (*tab)->label;
    auto& view = *(*tab)->view;

    PageOperation operation{.op = op, .args = std::move(args)};
    // What stands in the tab now is the failure page, not the site the agent means to act on. Once
    // another load is under way, the host check below decides instead.
    if ((op == "click" || op == "type") && (*tab)->failure && !view.is_navigating())
        co_return failure(failure_text((*tab)->failure->reason) + " Открой адрес снова через browser_open");
    if (op == "click" || op == "type") {
        // The document shown is what would be clicked, whatever address is on its way. The script gets the host that
        // was judged, because another document may arrive before it runs.
        operation.host = host_of(browser.platform.urls, view.document_url());
        if (is_sensitive_host(browser.user_domains, *operation.host))
            co_return failure("Этот сайт (банк, госуслуги, налоговая или оплата) агенту доступен только для просмотра: "
                              "нажимать и вводить здесь может только человек - через «Взять управление»");
    } else if (std::ranges::find(looking_operations, op) == looking_operations.end()) {
        co_return unknown_operation(op);
    }

    auto result = co_await agent_eval_with_reply(browser, view, std::move(operation));
    // The address shown and the view's own can differ during a load, and one view-only address of
    // the two is enough for readOnly. If the tab has closed, the reply goes out as it came.
    if (auto const* const same = find_tab(browser, label); same && result && result->is_object()) {
        (*result)["readOnly"] =
            is_read_only(browser, same->view->document_url()) || is_read_only(browser, same->view->url());
        tell_failure(browser, label, *result);
    }
    co_return result;
}

Task<Result<Json>> agent_browser_wait(
    AgentBrowser& browser, std::optional<uint64_t> ms, std::optional<std::string> text)
{
    // A text of white space alone counts as none. Otherwise the text is sought untrimmed.
    auto const sought = text && !trim(*text).empty() ? *text : "";
    auto& loop = browser.platform.loop;
    auto settled = false;
    auto timed_out = false;
    // Both timers write to locals of this coroutine. Their handles are declared after the flags
    // and so are destroyed before them.
    auto const settling = loop.after(settling_time, [&settled] { settled = true; });
    auto const limit = loop.after(wait_limit(ms), [&timed_out] { timed_out = true; });

    while (true) {
        co_await platform::sleep(loop, poll_interval);
        // Asked anew in each round, so the wait follows the user to another tab and ends with an
        // error once there is none.
        auto const tab = active_tab(browser);
        if (!tab)
            co_return failure(tab.error());
        auto state = co_await look_at_page(browser, **tab, sought);
        // A page that gives no answer is tried again until the limit. The limit is looked at only
        // between answers, so a silent page can hold the wait beyond it, by up to page_patience.
        if (!state) {
            if (timed_out)
                co_return failure("Страница так и не ответила");
            continue;
        }
        // Nothing more comes to a page that failed.
        auto const failed = settled && state->contains("error");
        // A sought text counts as soon as it is found, while "complete" and a failure count only
        // after settling_time.
        auto const arrived = failed
            || (sought.empty() ? settled && member(*state, "readyState") == "complete"
                               : member(*state, "found") == true);
        // Running out of time is no error here: the caller has to read "readyState" or "found" to
        // tell the cases apart.
        if (arrived || timed_out)
            co_return state;
    }
}

Task<Result<Json>> agent_browser_screenshot(AgentBrowser& browser, std::optional<uint32_t> max_px)
{
    auto const tab = active_tab(browser);
    if (!tab)
        co_return failure(tab.error());
    auto const label = (*tab)->label;
    PageOperation operation{.op = "state"};
    auto state = co_await agent_eval_with_reply(browser, *(*tab)->view, std::move(operation));
    if (!state)
        co_return state;
    tell_failure(browser, label, *state);
    auto const* const same = find_tab(browser, label);
    if (!same)
        co_return failure("Снимок не получился");

    auto const viewport = viewport_width(*state);
    Future<Result<platform::Snapshot>> taken;
    // The timer and the snapshot resolve the same future, so a snapshot that never comes still
    // ends the wait.
    auto const timer = browser.platform.loop.after(
        page_patience, [resolve = taken.resolver()] { resolve(failure("Снимок не успел сделаться")); });
    same->view->take_snapshot(snapshot_width(viewport, max_px), jpeg_quality, taken.resolver());
    auto const snapshot = co_await taken;
    // The picture may be narrower than the page, so both widths are answered. In a picture 1280
    // wide of a viewport of 1400, x 640 lies at x 700 on the page.
    co_return snapshot.map([&](platform::Snapshot const& picture) {
        return Json{
            {"image", "data:image/jpeg;base64," + base64_encode(picture.jpeg.data)},
            {"width", picture.size.width},
            {"height", picture.size.height},
            {"vw", viewport},
            {"vh", member(*state, "vh")},
            {"url", member(*state, "url")},
        };
    });
}

}
