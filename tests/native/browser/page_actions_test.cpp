/*
 * Checks how the agent's browser commands read and act on a page, with the page's script replaced
 * by canned replies: a test sets what the fake view will answer to an evaluation, sends a command,
 * and compares the reply, the refusal text or the script that was handed over. Time is the test
 * loop's own and moves when a test advances it, so waits and timeouts are checked to the
 * millisecond.
 */
#include "browser/browser_fixture.h"

namespace qorn::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

constexpr auto silent_text = "Страница не ответила - возможно, она ещё загружается. Подожди (browser_wait) и повтори";

class PageActions : public BrowserFixture {
protected:
    static Json operation(std::string_view op) { return {{"op", op}, {"args", Json::object()}}; }
    // Wraps the value as the page's script reports success; it stays the answer to later
    // evaluations until a test replaces it.
    void answer(Json const& value) { tab.evaluation = json_text({{"ok", true}, {"v", value}}); }

    // The command must answer after exactly this time.
    Result<Json> reply_after(std::chrono::milliseconds time, std::string_view command, Json const& arguments)
    {
        auto const id = page().post(command, arguments);
        system.loop.advance(time - 1ms);
        EXPECT_EQ(page().reply_to(id), Result<Json>(failure("no reply yet"))) << arguments;
        system.loop.advance(1ms);
        return page().reply_to(id);
    }

    Result<Json> wait(std::chrono::milliseconds time, Json const& arguments = Json::object())
    {
        return reply_after(time, "agent_browser_wait", arguments);
    }

    // The first tab, at shop.example, opened before each test body; it stays the view under test
    // even when another tab is opened.
    FakeWebView& tab = open();
};

TEST_F(PageActions, RefusalsLeaveThePageUntouched)
{
    EXPECT_EQ(refusal("agent_browser_call", operation("submit")), "Нет действия submit");
    // The configured domain matches the open tab whatever its case, so from here the page is a
    // sensitive one and acting on it is refused.
    call("agent_browser_config", {{"domains", {"Shop.example"}}});
    for (auto const* op : {"click", "type"})
        EXPECT_THAT(refusal("agent_browser_call", operation(op)), StartsWith("Этот сайт (банк, госуслуги"));
    set_human(true);
    EXPECT_EQ(refusal("agent_browser_call", operation("read")), human_text);
    EXPECT_THAT(tab.evaluated, testing::IsEmpty());

    call("agent_browser_close");
    // The same unknown action was refused by name before; with no tab left, the closed browser is
    // reported first.
    EXPECT_EQ(refusal("agent_browser_call", operation("submit")), closed_text);
    EXPECT_EQ(refusal("agent_browser_screenshot"), closed_text);
    EXPECT_EQ(wait(250ms).error(), closed_text);
}

TEST_F(PageActions, ActingIsJudgedByTheDocumentShown)
{
    answer(Json::object());
    EXPECT_EQ(call("agent_browser_call", operation("click"))["readOnly"], false);
    // A sensitive host is only on its way, so the click is still run but marked read-only; the
    // last input of the script is the host of the document shown.
    tab.coming_url = "https://pay.example/";
    EXPECT_EQ(call("agent_browser_call", operation("click"))["readOnly"], true);
    EXPECT_THAT(tab.evaluated.back(), HasSubstr(R"(,"shop.example"];)"));

    // Now the sensitive page is the one shown and the old one is coming: acting is refused
    // outright, while reading still works.
    std::swap(tab.shown_url, *tab.coming_url);
    EXPECT_THAT(refusal("agent_browser_call", operation("click")), StartsWith("Этот сайт"));
    EXPECT_EQ(call("agent_browser_call", operation("read"))["readOnly"], true);
}

TEST_F(PageActions, NonsenseAndSilenceBecomeTextsForTheModel)
{
    using Evaluation = platform::WebView::Evaluation;
    // Only a boolean true in "ok" is success, and only a string in "error" is passed on; the text
    // "true" and the number 1 fall back to the general message.
    for (auto const& [evaluation, text] : std::initializer_list<std::pair<Evaluation, char const*>>{
             {failure("the frame is gone"), silent_text},
             {std::nullopt, "Страница не ответила на запрос агента"},
             {"{", "Ответ страницы не читается как JSON"},
             {"7", "Ошибка на странице"},
             {R"({"ok": "true", "error": 1})", "Ошибка на странице"},
             {R"({"ok": false, "error": "нет"})", "нет"},
         }) {
        tab.evaluation = evaluation;
        EXPECT_EQ(refusal("agent_browser_call", operation("read")), text);
    }
    tab.evaluation = R"({"ok": true})";
    EXPECT_EQ(call("agent_browser_call", operation("read")), nullptr);
    // With nothing set the view never answers, unlike the empty answer in the table, so the
    // command gives up by itself after 10 s.
    tab.evaluation.reset();
    EXPECT_EQ(reply_after(10s, "agent_browser_call", operation("read")).error(), silent_text);
}

// The inputs of the script, as the call hands them over, read back.
Json script_inputs(std::string const& evaluated)
{
    // Starts at the bracket itself. JSON escapes line breaks inside strings, so the first
    // semicolon before a real one ends the array.
    auto const start = evaluated.find("= [") + 2;
    auto const end = evaluated.find(";\n");
    return Json::parse(evaluated.substr(start, end - start));
}

TEST_F(PageActions, EveryTabGetsTheSameMarkerAndTheArgumentsOnlyAsData)
{
    answer(Json::object());
    Json const awkward = {{"text", "\"]; alert(1); //\n</script>\\"}, {"target", "'1'"}};
    call("agent_browser_call", {{"op", "read"}, {"args", awkward}});
    // A new tab becomes the active one, so the next command goes to it.
    auto& other = open("other.example");
    other.evaluation = tab.evaluation;
    call("agent_browser_call", operation("state"));

    auto const first = script_inputs(tab.evaluated.back());
    auto const second = script_inputs(other.evaluated.back());
    EXPECT_EQ(first[0], "read");
    EXPECT_EQ(first[1], awkward);
    EXPECT_THAT(first[2].get<std::string>(), testing::MatchesRegex("data-v[1-9a-f][0-9a-f]*"));
    EXPECT_EQ(second[2], first[2]);
}

TEST_F(PageActions, AWaitEndsWhenThePageHasSettledOrTheTimeIsUp)
{
    set_human(true);
    answer({{"readyState", "complete"}, {"found", false}});
    // A complete page ends the wait at 750 ms although the human is in control; blank text below
    // counts as none sought.
    EXPECT_EQ(wait(750ms).value()["readyState"], "complete");
    EXPECT_TRUE(wait(750ms, {{"text", "  "}}));
    EXPECT_EQ(wait(3s, {{"text", " итог "}}).value()["found"], false);
    EXPECT_THAT(tab.evaluated.back(), HasSubstr(R"(["has",{"text":" итог "},)"));

    answer({{"readyState", "interactive"}, {"found", true}});
    EXPECT_TRUE(wait(250ms, {{"text", "итог"}}));
    EXPECT_TRUE(wait(250ms, {{"ms", 0}}));
    // The 60 s asked for are cut to 15 s, just as the 0 above still takes 250 ms.
    EXPECT_EQ(wait(15s, {{"ms", 60000}}).value()["readyState"], "interactive");

    tab.evaluation = failure("the frame is gone");
    EXPECT_EQ(wait(1s, {{"ms", 1000}}).error(), "Страница так и не ответила");
}

TEST_F(PageActions, AWaitDoesNotTakeTheOldDocumentForTheOneOnItsWay)
{
    answer({{"readyState", "complete"}});
    tab.coming_url = "https://slow.example/";
    EXPECT_EQ(wait(3s).value()["readyState"], "loading");

    // The page arrives at 1100 ms and is noticed at 1250 ms, the next step of 250 ms.
    auto const arrival = system.loop.after(1100ms, [&] { tab.coming_url.reset(); });
    EXPECT_EQ(wait(1250ms).value()["readyState"], "complete");
}

TEST_F(PageActions, APageThatDidNotComeIsToldAsSuchAtTheAddressItWasSentTo)
{
    constexpr auto sent = "https://shop.example/a?b=<i>#c";
    constexpr auto told = "Страница не открылась: Сайт не отвечает - проверьте интернет или попробуйте позже.";
    auto const heard = page().listen("agent-browser");
    tab.load_started.emit(system.url(sent));
    tab.load_failed.emit({.url = sent, .cause = platform::LoadFailure::Cause::Unreachable});
    // The engine forgets where a first load was going once it has failed.
    tab.shown_url.clear();
    tab.load_finished.emit();

    EXPECT_THAT(tab.failure_page, HasSubstr("<p>Сайт не отвечает - проверьте интернет или попробуйте позже.</p>"));
    // The address is escaped for HTML in both places, and the link leaves out the fragment #c.
    EXPECT_THAT(tab.failure_page, HasSubstr(R"(<p class="address">https://shop.example/a?b=&lt;i&gt;#c</p>)"));
    EXPECT_THAT(
        tab.failure_page, HasSubstr(R"(<a class="again" href="https://shop.example/a?b=&lt;i&gt;">Повторить</a>)"));
    EXPECT_EQ(heard().back()["tabs"][0]["url"], sent);
    EXPECT_EQ(list()["tabs"][0]["url"], sent);

    // Nothing more comes, so a wait ends as soon as the page has settled, whatever it waits for.
    answer({{"url", "about:blank"}, {"readyState", "complete"}, {"found", false}});
    for (auto const& sought : {Json::object(), Json{{"text", "итог"}}}) {
        auto const state = wait(750ms, sought).value();
        EXPECT_EQ(state["error"], told);
        EXPECT_EQ(state["url"], sent);
    }
    EXPECT_EQ(call("agent_browser_call", operation("read"))["error"], told);
    EXPECT_THAT(refusal("agent_browser_call", operation("click")), StartsWith(told));

    // The link in the tab loads the address again, and so does the agent.
    tab.load_started.emit(system.url("https://shop.example/a"));
    // A load that starts clears the earlier failure; below, a reload and an open in the same tab
    // do so too.
    EXPECT_FALSE(call("agent_browser_call", operation("read")).contains("error"));
    tab.load_failed.emit({.url = sent, .cause = platform::LoadFailure::Cause::UnknownHost});
    EXPECT_THAT(call("agent_browser_call", operation("read"))["error"], HasSubstr("Такого адреса нет"));
    call("agent_browser_nav", {{"op", "reload"}});
    EXPECT_FALSE(call("agent_browser_call", operation("read")).contains("error"));
    tab.load_failed.emit({.url = sent});
    call("agent_browser_open", address("shop.example/b", false));
    EXPECT_FALSE(call("agent_browser_call", operation("read")).contains("error"));
    EXPECT_EQ(list()["tabs"][0]["url"], "https://shop.example/b");
}

TEST_F(PageActions, ASnapshotIsNoWiderThanTheViewportOrTheLimit)
{
    set_human(true);
    tab.jpeg = Bytes{"\xff\xd8\xff\xe0"};
    struct Case {
        Json vw, max_px;
        int width;
    };
    // The limit is held between 320 and 1600 and is 1280 when null; the width is the smaller of it
    // and the viewport, but at least 100. So 1920 with 100 gives 320, and a viewport that is no
    // number counts as 1200.
    for (auto const& [vw, max_px, width] : std::initializer_list<Case>{{800, 1280, 800}, {1920, nullptr, 1280},
             {1920, 100, 320}, {1920, 5000, 1600}, {50, 1280, 100}, {"wide", 1280, 1200}}) {
        answer({{"vw", vw}});
        EXPECT_EQ(call("agent_browser_screenshot", {{"maxPx", max_px}})["width"], width);
    }
    answer({{"vw", 1920}, {"vh", 960}});
    // The height keeps the proportions of the viewport: 960 * 1280 / 1920 = 640.
    EXPECT_EQ(call("agent_browser_screenshot"), Json::parse(R"({"image": "data:image/jpeg;base64,/9j/4A==",
        "width": 1280, "height": 640, "vw": 1920, "vh": 960, "url": null})"));

    tab.jpeg = failure("Снимок пустой");
    EXPECT_EQ(refusal("agent_browser_screenshot"), "Снимок пустой");
    tab.jpeg.reset();
    EXPECT_EQ(reply_after(10s, "agent_browser_screenshot", Json::object()).error(), "Снимок не успел сделаться");
}

}
}
