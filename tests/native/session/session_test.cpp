#include "support/app_fixture.h"

namespace qorn {

namespace {

using Session = test::AppFixture;

TEST_F(Session, EndClosesChatsAndShowsTheSignInOnlyWhenItExpired)
{
    launch({"--hidden"});
    auto const resets = page("quick").listen("quick-reset");
    auto const endings = page().listen("session-ended");

    for (bool const expired : {false, true}) {
        call("open_chat_window", {{"chatId", "a"}});
        call("open_chat_window", {{"chatId", "b"}});
        window("quick").show();

        // From a window that the command destroys, so no reply can come.
        page("chat-a").post("session_ended", {{"expired", expired}});
        EXPECT_THAT(app->runtime.windows().labels(), testing::UnorderedElementsAre("main", "quick", "dictate"));
        EXPECT_FALSE(window("quick").visible);
        EXPECT_EQ(resets(), Json::array({nullptr}));
        EXPECT_EQ(endings(), Json::array({{{"expired", expired}}}));
        EXPECT_EQ(window("main").visible, expired);
        EXPECT_FALSE(window("main").focused);
    }
}

class NotificationClick : public test::AppFixture {
protected:
    NotificationClick() { launch({"--hidden"}); }

    uint32_t notify(Json action, Json argument = nullptr)
    {
        call("notify_open", {{"title", "Готово"}, {"body", "Видео"}, {"action", action}, {"arg", argument}});
        return system.notifications.shown.back().id;
    }
};

TEST_F(NotificationClick, RunsTheActionEveryTimeOrOnlyShowsTheWindow)
{
    auto const actions = page().listen("app-action");
    EXPECT_EQ(notify(nullptr), 1);
    EXPECT_EQ(notify("open-chat", "abc"), 2);

    system.notifications.clicked.emit(1);
    EXPECT_TRUE(window("main").focused);
    EXPECT_EQ(actions(), Json::array());

    system.notifications.clicked.emit(2);
    system.notifications.clicked.emit(2);
    Json const open_chat{{"action", "open-chat"}, {"arg", "abc"}};
    EXPECT_EQ(actions(), Json::array({open_chat, open_chat}));

    system.notifications.outcome = failure("no daemon");
    EXPECT_EQ(refusal("notify_open", {{"title", ""}, {"body", ""}}), "no daemon");
}

TEST_F(NotificationClick, OldActionsAreForgotten)
{
    for (int i = 0; i < 201; ++i)
        notify("go-7");
    EXPECT_TRUE(app->notification_clicks.find(1));

    auto const newest = notify("go-7");
    EXPECT_FALSE(app->notification_clicks.find(newest - 1));
    EXPECT_TRUE(app->notification_clicks.find(newest));
}

}

}
