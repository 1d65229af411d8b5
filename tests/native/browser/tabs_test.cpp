/*
 * Drives the agent's browser tabs through the calls a page makes, against fake views and windows,
 * and checks the replies, the "agent-browser" events and the state left in the fakes. A test
 * usually opens tabs, reports from some page where the panel is, and then looks at which view
 * shows, where, and in which window. Tab numbers and the last panel report outlive the tabs, so
 * the order of calls within a test matters. When the display refuses overlays, one separate window
 * takes the place of the tabs.
 */
#include "browser/browser_fixture.h"

namespace qorn::test {
namespace {

using platform::Rect;
using testing::ElementsAre;

class AgentTabs : public BrowserFixture {
protected:
    // The report is made in the name of the page given by from, so a test can speak for a chat
    // window as well as for the main one.
    void report_panel(Rect area, bool visible = true, std::string_view from = "main")
    {
        page(from).value("agent_browser_panel",
            {{"x", area.origin.x}, {"y", area.origin.y}, {"width", area.size.width}, {"height", area.size.height},
                {"visible", visible}});
    }

    Json act(std::string_view op, std::string_view id) { return call("agent_browser_tab", {{"op", op}, {"id", id}}); }
    // Dereferences what agent_window answers, so call it only while the separate window is open,
    // and again after it has been reopened.
    FakeWindow& separate_window() { return fake(*browser::agent_window(app->browser)); }

    static std::vector<std::string> kinds(Json const& events)
    {
        std::vector<std::string> names;
        for (auto const& event : events)
            names.push_back(event["kind"]);
        return names;
    }

    // Both sides are well above 40, the least that still shows a tab.
    static constexpr Rect panel{{600, 80}, {500, 700}};
};

TEST_F(AgentTabs, OpenInAStoreOfTheirOwnWithoutTheBridge)
{
    auto const heard = page().listen("agent-browser");
    // The false asks for no new tab. None is open yet, so one is made all the same. This address
    // is read-only although the test has configured no services.
    EXPECT_EQ(
        call("agent_browser_open", address("vtb.ru", false)), (Json{{"url", "https://vtb.ru/"}, {"readOnly", true}}));
    EXPECT_THAT(kinds(heard()), ElementsAre("tabs", "open"));

    auto const& tab = open("shop.example", false);
    // Again no new tab is asked for, so the second address loads in the first one's view and the
    // id stays agent-tab-1.
    EXPECT_THAT(tab.loads, ElementsAre("https://vtb.ru/", "https://shop.example/"));
    EXPECT_EQ(tab.context.options.data_folder, data_path("qorn-agent-brws1"));
    EXPECT_EQ(tab.context.options.scheme, "");
    EXPECT_EQ(tab.options.bridge_script, "");
    EXPECT_FALSE(tab.options.trusted);
    // A tab is active but no page has reported a panel, hence "visible" is false.
    EXPECT_EQ(list(), Json::parse(R"({"active": "agent-tab-1", "windowed": false, "visible": false, "human": false,
        "tabs": [{"id": "agent-tab-1", "url": "https://shop.example/", "title": "", "readOnly": false}]})"));
}

TEST_F(AgentTabs, AThirteenthIsRefusedAndUsesUpItsNumber)
{
    for (int count = 0; count < 12; ++count)
        open();
    // Twelve tabs hold the numbers 1 to 12. This attempt is refused, yet it takes number 13.
    EXPECT_EQ(refusal("agent_browser_go", address("a.example")), "Открыто уже 12 вкладок - закройте лишние");
    call("agent_browser_close");
    // After closing all, the count goes on rather than starting again: 13 is spent, so the next is
    // 14. Asking for no new tab still makes one when none is left.
    EXPECT_EQ(call("agent_browser_go", address("a.example", false))["active"], "agent-tab-14");
}

TEST_F(AgentTabs, ClosingAllKeepsThePanelForTheNextTab)
{
    // The page reports its panel only when that changes, so a forgotten one would leave the next tab hidden.
    report_panel(panel);
    open();
    call("agent_browser_close");
    // This is a new view, placed by the report made before the first tab was closed.
    auto const& tab = open();
    EXPECT_TRUE(tab.visible);
    EXPECT_EQ(tab.area, panel);
    EXPECT_EQ(tab.host, &window("main"));
}

TEST_F(AgentTabs, TheServicesListReplacesTheLastOne)
{
    call("agent_browser_config", {{"domains", Json::array({" Shop.Example "})}});
    EXPECT_EQ(call("agent_browser_open", address("www.shop.example"))["readOnly"], true);
    // An empty list clears the earlier entry; a merge would leave the next tab read-only.
    call("agent_browser_config", {{"domains", Json::array()}});
    EXPECT_EQ(call("agent_browser_open", address("www.shop.example"))["readOnly"], false);
    EXPECT_EQ(list()["tabs"][1]["readOnly"], false);
}

TEST_F(AgentTabs, OnlyTheActiveOneShowsAndAllHaveAViewport)
{
    auto const& first = open();
    EXPECT_FALSE(first.visible);
    // With no panel reported yet, a hidden tab still gets a size, so its page has something to lay
    // itself out in.
    EXPECT_EQ(first.area.size, (platform::Size{1200, 860}));

    report_panel(panel);
    auto const& second = open();
    // A new tab becomes the active one, and the one before it is hidden in the same step.
    EXPECT_TRUE(second.visible && !first.visible);
    EXPECT_EQ(second.area, panel);
    act("select", "agent-tab-1");
    // An unknown id in a select is no error: the reply is the present list, with the active tab
    // unchanged.
    EXPECT_EQ(act("select", "agent-tab-9")["active"], "agent-tab-1");
    EXPECT_TRUE(first.visible && !second.visible);

    // Hiding comes with an empty rectangle, which must not be applied: the tab keeps its last
    // area, and its page is not laid out again at no size.
    report_panel({}, false);
    EXPECT_FALSE(first.visible);
    EXPECT_EQ(first.area, panel);
    // An origin left of the window is moved to 0, and 40 by 40 is just large enough to show.
    report_panel({{-5, 0}, {40, 40}});
    EXPECT_TRUE(first.visible);
    EXPECT_EQ(first.area.origin.x, 0);
    // One less than 40 in height hides the tab, however wide the panel is.
    report_panel({{0, 0}, {500, 39}});
    EXPECT_FALSE(first.visible);
}

TEST_F(AgentTabs, FollowTheWindowThatShowsThePanelAndEndWithIt)
{
    call("open_chat_window", {{"chatId", "c1"}});
    report_panel(panel);
    auto const& tab = open();
    // Main holds the tab, so a report from another window that its own panel is hidden must not
    // hide it.
    report_panel({}, false, "chat-c1");
    EXPECT_TRUE(tab.visible);
    EXPECT_EQ(tab.host, &window("main"));

    // A visible panel, on the other hand, takes the tab over to the window that reported it.
    report_panel(panel, true, "chat-c1");
    EXPECT_TRUE(tab.visible);
    EXPECT_EQ(tab.host, &window("chat-c1"));

    // Set beforehand so that the closing is seen to end the take-over too. The listening is done
    // in the main window's page, which stays.
    set_human(true);
    auto const heard = page().listen("agent-browser");
    window("chat-c1").close_requested.emit();
    auto const last = heard().at(0);
    EXPECT_EQ(last["tabs"], Json::array());
    EXPECT_EQ(last["human"], false);
    // With the chat window gone, a new tab is hosted by the main window again.
    EXPECT_EQ(open().host, &window("main"));
}

TEST_F(AgentTabs, ClosingActivatesANeighbourAndTheLastEndsTheTakeOver)
{
    for (int count = 0; count < 4; ++count)
        open();
    set_human(true);
    // "main" is refused outright, while agent-tab-9 below, which merely isn't there, gets the list
    // of the four tabs back.
    EXPECT_EQ(refusal("agent_browser_tab", {{"op", "close"}, {"id", "main"}}), "Нет такой вкладки");
    EXPECT_EQ(refusal("agent_browser_tab", {{"op", "pin"}}), "Нет действия pin");
    EXPECT_EQ(act("close", "agent-tab-9")["tabs"].size(), 4);

    // From 1, 2, 3, 4 with 2 active, closing 2 activates 3, the next one. Closing 4 leaves 3
    // active, as 4 was not. Closing 3, now the last in the row, falls back to 1.
    act("select", "agent-tab-2");
    EXPECT_EQ(act("close", "agent-tab-2")["active"], "agent-tab-3");
    EXPECT_EQ(act("close", "agent-tab-4")["active"], "agent-tab-3");
    EXPECT_EQ(act("close", "agent-tab-3")["active"], "agent-tab-1");
    // The take-over outlasts single tabs and ends only when the last one closes.
    EXPECT_EQ(list()["human"], true);
    auto const empty = act("close", "agent-tab-1");
    EXPECT_EQ(empty["active"], nullptr);
    EXPECT_EQ(empty["human"], false);
    EXPECT_EQ(call("agent_browser_show"), false);
}

TEST_F(AgentTabs, TheUserBrowsesWhileTheAgentIsLockedOut)
{
    // With no tab open this is the answer even to an unknown action. The same call further down,
    // with a tab open, names the action instead.
    EXPECT_EQ(refusal("agent_browser_nav", {{"op", "up"}}), closed_text);
    auto const& tab = open();
    set_human(true);
    EXPECT_TRUE(tab.focused);
    // The address is malformed on purpose: the refusal must speak of the take-over, so that is
    // looked at before the address is.
    EXPECT_EQ(refusal("agent_browser_open", address("://")), human_text);

    call("agent_browser_go", address("b.example", false));
    // The first three run as scripts in the page. A reload goes through the view itself, so it
    // shows up in its counter and not among the scripts.
    for (auto const* op : {"back", "forward", "stop", "reload"})
        call("agent_browser_nav", {{"op", op}});
    EXPECT_EQ(refusal("agent_browser_nav", {{"op", "up"}}), "Нет действия up");
    EXPECT_EQ(tab.shown_url, "https://b.example/");
    EXPECT_THAT(tab.evaluated, ElementsAre("history.back()", "history.forward()", "window.stop()"));
    EXPECT_EQ(tab.reloads, 1);
}

TEST_F(AgentTabs, ReportLoadsAndTitlesAndKeepNewWindowsInTheTab)
{
    auto& tab = open();
    auto const heard = page().listen("agent-browser");
    // The start of a load sends the list once. Its end sends "load" and then the list again.
    tab.load_started.emit(system.url(tab.shown_url));
    tab.load_finished.emit();
    auto const events = heard();
    EXPECT_THAT(kinds(events), ElementsAre("tabs", "load", "tabs"));
    EXPECT_EQ(events[1], (Json{{"kind", "load"}, {"tab", "agent-tab-1"}, {"url", "https://shop.example/"}}));

    // The letter takes two bytes in UTF-8, so these are 200 characters in 400 bytes. The title is
    // cut at 200 characters; a cut at 200 bytes would keep only half of them.
    std::string title;
    for (int count = 0; count < 200; ++count)
        title += "я";
    tab.title_changed.emit(title + "лишнее");
    // Each call of heard answers only what came since the last one, so the title's event is the
    // first here.
    EXPECT_EQ(heard().at(0)["tabs"][0]["title"], title);

    // A request for a new window loads in the same tab. The file address after it is dropped,
    // which leaves the first one shown.
    tab.new_window_requested.emit(system.url("https://b.example/"));
    tab.new_window_requested.emit(system.url("file:///etc/passwd"));
    EXPECT_EQ(tab.shown_url, "https://b.example/");
    EXPECT_FALSE(tab.may_navigate(system.url("app://localhost/")));
}

TEST_F(AgentTabs, FallBackToOneSeparateWindowUntilItIsClosed)
{
    open();
    system.display.refuses_overlays = true;
    auto const& tab = open("a.example");
    // The separate window has one view, so a further open loads there instead of adding a tab. The
    // overlay tab opened first is gone from the list as well.
    EXPECT_EQ(&open("b.example"), &tab);
    EXPECT_EQ(list()["tabs"].size(), 1);
    EXPECT_EQ(list()["active"], "agent-browser");
    EXPECT_EQ(list()["windowed"], true);

    auto& separate = separate_window();
    EXPECT_EQ(separate.content, &tab);
    EXPECT_TRUE(separate.visible);
    EXPECT_EQ(separate.title, "Тевло - браузер агента");
    // Minimized by hand, so that the take-over has to restore the window and not just focus it.
    separate.minimized = true;
    set_human(true);
    EXPECT_EQ(separate.title, "Тевло - браузер: управляете вы");
    EXPECT_TRUE(separate.focused && !separate.minimized);

    auto const heard = page().listen("agent-browser");
    EXPECT_EQ(call("agent_browser_show"), true);
    // Closing the window ends both the windowed state and the take-over, and "closed" is heard
    // before the new list.
    separate.close_requested.emit();
    auto const events = heard();
    EXPECT_THAT(kinds(events), ElementsAre("closed", "tabs"));
    EXPECT_EQ(events[1]["windowed"], false);
    EXPECT_EQ(events[1]["human"], false);

    system.display.refuses_overlays = false;
    open();
    // Overlays work again, so this is a tab. Number 1 went to the first tab, and 2 and 3 went to
    // the two opens that ended in the separate window.
    EXPECT_EQ(list()["active"], "agent-tab-4");
}

TEST_F(AgentTabs, TheSeparateWindowReportsUnderItsOwnLabel)
{
    system.display.refuses_overlays = true;
    auto& tab = open();
    auto const heard = page().listen("agent-browser");
    tab.title_changed.emit("Окно");
    tab.load_finished.emit();
    auto const events = heard();
    EXPECT_THAT(kinds(events), ElementsAre("tabs", "load", "tabs"));
    // The view keeps the window's label here, where an overlay would give its agent-tab number.
    // The list below uses the same id.
    EXPECT_EQ(events[1]["tab"], "agent-browser");
    EXPECT_EQ(events[2]["tabs"], Json::parse(R"([{"id": "agent-browser", "url": "https://shop.example/",
        "title": "Окно", "readOnly": false}])"));
}

TEST_F(AgentTabs, TheSeparateWindowStandsBesideAVisibleMainWindowThatLeavesRoom)
{
    system.display.refuses_overlays = true;
    // Closes first, because an open window would be used again and keep the position it was
    // created with.
    auto const position_beside = [&](platform::Point origin) {
        call("agent_browser_close");
        window("main").position = origin;
        window("main").size = {700, 500};
        open();
        return separate_window().options.position;
    };
    // The main window's right edge is at 12 + 700 = 712, and a gap of 8 gives 720. One further
    // right, or one lower than 220, leaves no room, and no position is asked for.
    EXPECT_EQ(position_beside({12, 220}), (platform::Point{720, 220}));
    // A top edge above the screen is brought down to 0.
    EXPECT_EQ(position_beside({0, -30}), (platform::Point{708, 0}));
    EXPECT_EQ(position_beside({13, 0}), std::nullopt);
    EXPECT_EQ(position_beside({0, 221}), std::nullopt);
    window("main").hide();
    // There would be room here, as the second case shows; the main window only has to be visible.
    EXPECT_EQ(position_beside({0, 0}), std::nullopt);
}

}
}
