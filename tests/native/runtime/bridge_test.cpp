#include "base/text.h"
#include "runtime/resources.h"
#include "support/runtime_fixture.h"

#include <fmt/core.h>

#include <map>

namespace qorn::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Job {
    int started = 0;
    int finished = 0;
    Answers<bool> go;
};

Task<std::string> work(Job& job, runtime::Caller caller, runtime::Channel progress)
{
    ++job.started;
    progress.send("begun");
    co_await job.go.next();
    progress.send("done");
    ++job.finished;
    co_return caller.label;
}

class BridgeTest : public RuntimeTest {
protected:
    BridgeTest() { runtime->commands().add("work", work, job, {"onProgress"}); }
    ~BridgeTest() override { runtime.reset(); }

    Job job;
    Json const arguments{{"onProgress", {{"channel", 7}}}, {"label", "forged"}};
};

TEST_F(BridgeTest, RepliesOnceAfterTheChannelsMessagesAndKnowsTheCallerByItsView)
{
    auto page = open("chat-1");
    auto const id = page.post("work", arguments);
    job.go.give(true);
    EXPECT_THAT(page.heard(),
        ElementsAre(Json{{"channel", 7}, {"message", "begun"}}, Json{{"channel", 7}, {"message", "done"}},
            Json{{"reply", id}, {"value", "chat-1"}}));
}

TEST_F(BridgeTest, RunsNothingWithoutTheViewsOwnSecretOnTheApplicationsOrigin)
{
    auto page = open();
    auto const own = page.secret;
    std::vector<std::pair<std::string, std::string>> const attempts{
        {"", "app://localhost/index.html"},
        {own.substr(1), "app://localhost/index.html"},
        {open("quick").secret, "app://localhost/index.html"},
        {own, "https://evil.test/app://localhost/"},
        {own, "app://localhost.evil.test/"},
        {own, "blob:app://localhost/1"},
    };
    for (auto const& [secret, document] : attempts) {
        page.secret = secret;
        page.view.shown_url = document;
        page.post("work", arguments);
        EXPECT_EQ(finish(page.serve(page.request("work", arguments))).status, 403) << document;
    }

    page.view.shown_url = "app://localhost/index.html";
    auto from_nowhere = page.request("work", arguments);
    from_nowhere.view = nullptr;
    EXPECT_EQ(finish(page.serve(from_nowhere)).status, 403);
    EXPECT_EQ(job.started, 0);
    EXPECT_THAT(page.heard(), IsEmpty());
}

TEST_F(BridgeTest, RefusesMalformedCalls)
{
    auto page = open();
    auto const deep = std::string(max_json_depth, '[') + std::string(max_json_depth, ']');
    std::vector<std::pair<std::string, std::string>> const cases{
        {"", "malformed call: not JSON"},
        {"{", "malformed call: not JSON"},
        {"null", "malformed call"},
        {R"(["work"])", "malformed call"},
        {R"([1,{}])", "malformed call"},
        {R"(["work",[]])", "malformed call"},
        {R"(["plugin:event|emit",{"event":"e","payload":)" + deep + "}]",
            "malformed call: JSON nested deeper than 512 levels"},
    };
    for (auto const& [call, error] : cases) {
        page.view.scripts.clear();
        page.view.bridge_message.emit(page.secret + " 1 " + call);
        EXPECT_EQ(page.reply_to("1").error(), error) << call;
    }
}

// Copying or writing a value goes down its nesting on the stack, which a page could otherwise exhaust.
TEST_F(BridgeTest, AValueAsDeepAsACallMayHoldGoesThereAndBackAndADeeperOneIsRefused)
{
    auto page = open();
    page.post("plugin:event|listen", {{"event", "deep"}});
    // The call's list and its arguments take two levels.
    auto const payload = Json::parse(std::string(max_json_depth - 2, '[') + std::string(max_json_depth - 2, ']'));
    page.value("plugin:event|emit", {{"event", "deep"}, {"payload", payload}});
    EXPECT_EQ(std::ranges::count(page.heard(), Json{{"event", "deep"}, {"payload", payload}}), 1);

    for (auto const* command : {"plugin:store|set", "plugin:event|emit", "upload_file"}) {
        auto const call = fmt::format(R"(["{}",{{"name":"cache.json","key":"k","value":{}}}])", command,
            std::string(100'000, '[') + std::string(100'000, ']'));
        auto const id = fmt::format("deep-{}", command);
        page.view.bridge_message.emit(page.secret + " " + id + " " + call);
        EXPECT_EQ(page.reply_to(id).error(), "malformed call: JSON nested deeper than 512 levels");
    }
}

TEST_F(BridgeTest, EnforcesTheGrants)
{
    for (auto const* label : {"main", "quick", "dictate", "chat-abc"})
        EXPECT_EQ(open(label).value("plugin:app|version"), runtime->settings().version);
    for (auto const* label : {"site-1", "chat", "main2"})
        EXPECT_THAT(open(label).error("work", arguments), HasSubstr("not allowed"));
    EXPECT_EQ(job.started, 0);

    auto page = open("chat-2");
    EXPECT_THAT(page.error("plugin:process|exit"), HasSubstr("not allowed"));
    EXPECT_THAT(page.exchange("plugin:global-shortcut|register", Json::object()), HasSubstr("not allowed"));
    EXPECT_THAT(page.error("plugin:tray|set_icon"), HasSubstr("unknown command"));
}

TEST_F(BridgeTest, ACommandOutlivesItsPageAndWindowAndTellsTheNextPageNothing)
{
    auto reloaded = open();
    reloaded.post("work", arguments);
    reloaded.view.load("app://localhost/index.html");
    reloaded.view.scripts.clear();

    auto closed = open("chat-1");
    closed.post("work", arguments);
    closed.view.bridge_message.emit(closed.secret + R"( 2 ["plugin:window|close",{}])");
    EXPECT_THAT(runtime->windows().labels(), ElementsAre("main"));

    job.go.give(true);
    job.go.give(true);
    EXPECT_EQ(job.finished, 2);
    EXPECT_THAT(reloaded.heard(), IsEmpty());
}

TEST_F(BridgeTest, AnEventReachesThePagesThatListen)
{
    std::vector pages{open(), open("quick"), open("chat-1"), open("chat-2")};
    for (auto& page : pages)
        page.post("plugin:event|listen", {{"event", "ping"}});
    pages[2].post("plugin:event|unlisten", {{"event", "ping"}});
    pages[3].view.load("app://localhost/index.html");

    pages[0].post("plugin:event|emit", {{"event", "ping"}, {"payload", {1, 2}}});
    Json const event{{"event", "ping"}, {"payload", {1, 2}}};
    std::vector<long> counts;
    counts.reserve(pages.size());
    for (auto const& page : pages)
        counts.push_back(std::ranges::count(page.heard(), event));
    EXPECT_THAT(counts, ElementsAre(1, 1, 0, 0));
}

TEST_F(BridgeTest, AnEventForAWindowWaitsUntilItsPageListensAndOnlyTheLatestWaits)
{
    auto main = open();
    auto other = open("chat-1");
    other.post("plugin:event|listen", {{"event", "go"}});
    runtime->emit_held_to("main", "go", 1);
    runtime->emit_held_to("main", "go", 2);
    // A new document takes what the window was sent before it came.
    main.view.load("app://localhost/index.html");
    main.view.scripts.clear();

    main.post("plugin:event|listen", {{"event", "go"}});
    runtime->emit_held_to("main", "go", 3);
    main.post("plugin:event|unlisten", {{"event", "go"}});
    main.post("plugin:event|listen", {{"event", "go"}});
    EXPECT_EQ(main.events("go"), Json::array({2, 3}));
    EXPECT_EQ(other.events("go"), Json::array());
}

TEST_F(BridgeTest, AnOutsidePageHasNothingOfTheBridge)
{
    auto const own = open();
    auto const* site = runtime->windows().open({"site-1", runtime::OutsidePage{system.url("https://a.test/")}}).value();
    auto const& view = fake(*site->view);
    EXPECT_NE(&view.context, &own.view.context);
    EXPECT_EQ(view.context.options.scheme, "");
    EXPECT_EQ(view.options.bridge_script, "");
    EXPECT_FALSE(view.options.trusted);
}

TEST_F(BridgeTest, ServesBothShellsUnderTheWholePolicyAndNothingElse)
{
    auto const page = open();
    auto const get = [&](std::string_view url) {
        return finish(page.serve({.method = "GET", .url = system.url(url)}));
    };
    for (auto const* url :
        {"app://localhost/index.html?chat=abc", "app://localhost/quick.html#x", "app://localhost/"}) {
        auto const response = get(url);
        EXPECT_THAT(response.body.data, HasSubstr("</html>")) << url;
        EXPECT_EQ(platform::find_header(response.headers, "content-type"), "text/html; charset=utf-8");
        auto const policy = platform::find_header(response.headers, "content-security-policy").value_or("");
        std::map<std::string, std::string, std::less<>> sent;
        for (auto directive : split(policy, ';')) {
            directive.remove_prefix(directive.starts_with(' ') ? 1 : 0);
            auto const blank = directive.find(' ');
            sent.emplace(directive.substr(0, blank), directive.substr(blank + 1));
        }
        // A development build adds the stand-in's copy of the Python runtime to the script origins.
        std::map<std::string, std::string, std::less<>> const written = runtime::json_resource("config/csp.json");
        EXPECT_EQ(sent.size(), 13);
        for (auto const& [directive, sources] : written) {
            auto const& value = sent[directive];
            EXPECT_EQ(directive == "script-src" ? value.substr(0, sources.size()) : value, sources) << directive;
        }
    }
    for (auto const* url : {"app://localhost/none.js", "app://localhost/../config/app.json", "app://other/index.html"})
        EXPECT_EQ(get(url).status, 404) << url;
}

}
}
