/*
 * Checks how windows live and what their pages may do: closing, one window for a chat, placement
 * on the screen, site previews, the sizes of floating windows and where links go. Each test starts
 * with the application already launched, so "main", "quick" and "dictate" exist. The tests emit
 * window and view signals as the system would, or call commands as the main page, and then read
 * the fakes.
 */
#include "support/app_fixture.h"

namespace qorn {

namespace {

using namespace std::chrono_literals;
using platform::Point;
using platform::Size;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class AppWindows : public test::AppFixture {
protected:
    // Runs before each test body. A test that needs other data files writes them and launches
    // again.
    AppWindows() { launch(); }

    std::vector<std::string> labels() { return app->runtime.windows().labels(); }
};

TEST_F(AppWindows, ClosingTheMainWindowHidesItAndExplainsThatOnce)
{
    window("main").close_requested.emit();
    EXPECT_FALSE(window("main").visible);
    // The hint stays away in the next run too, so that it was given has to be kept in the data
    // folder. Removing "tray-hint" below brings it back.
    launch();
    window("main").close_requested.emit();
    // Stops the test here when the count is wrong, as the next line indexes the list.
    ASSERT_EQ(system.notifications.shown.size(), 1);
    EXPECT_EQ(system.notifications.shown[0].body,
        "Значок Тевло - в строке меню, быстрый вопрос - Alt+Пробел. Выйти - через меню значка.");

    remove(data_path("tray-hint"));
    // An empty shortcut means there is none, and the hint then leaves it out of its text.
    write_data_file("shortcuts.json", R"({"quick": ""})");
    launch();
    window("main").close_requested.emit();
    EXPECT_EQ(system.notifications.shown.back().body, "Значок Тевло - в строке меню. Выйти - через его меню.");
}

TEST_F(AppWindows, OnlyWindowsMadeOnDemandCloseForGood)
{
    call("open_chat_window", {{"chatId", "a"}});
    // The first two are merely hidden and keep their labels, while the chat's window goes away.
    // The loop runs before the labels are read, so that a removal left to a later turn is done.
    for (auto const* label : {"quick", "dictate", "chat-a"})
        window(label).close_requested.emit();
    system.loop.advance(1s);

    EXPECT_THAT(labels(), UnorderedElementsAre("main", "quick", "dictate"));
    EXPECT_TRUE(system.notifications.shown.empty());
}

TEST_F(AppWindows, ChatGetsOneWindow)
{
    call("open_chat_window", {{"chatId", "abc_1-2"}, {"title", " План "}});
    auto& chat = window("chat-abc_1-2");
    EXPECT_THAT(view("chat-abc_1-2").loads, ElementsAre("app://localhost/index.html?chat=abc_1-2"));

    // The second call has to find the hidden window, show and focus it, and leave its title alone.
    // The title also keeps its outer spaces.
    chat.hide();
    call("open_chat_window", {{"chatId", "abc_1-2"}, {"title", "Другой"}});
    EXPECT_TRUE(chat.focused);
    EXPECT_EQ(chat.title, " План ");

    // 80 characters is the longest id accepted, and the list below refuses 81. A title of blanks,
    // the no-break space included, gives way to the default one.
    std::string const longest(80, 'a');
    call("open_chat_window", {{"chatId", longest}, {"title", " \u00a0"}});
    EXPECT_EQ(window("chat-" + longest).title, "Тевло - чат");

    // The id becomes part of both the window label and the page's query, so "a&mode=b" would add a
    // parameter of its own to the address.
    for (auto const& id : std::vector<std::string>{"", "чат", "a b", "../a", "a&mode=b", longest + "a"})
        EXPECT_EQ(refusal("open_chat_window", {{"chatId", id}}), "неверный чат") << id;
}

TEST_F(AppWindows, NewWindowIsFittedAgainOnceItIsPlacedUnlessItFillsTheScreen)
{
    call("open_chat_window", {{"chatId", "a"}});
    // Writes the fields instead of calling move_frame(), so no geometry_changed is emitted and the
    // window has to be fitted by the later check alone.
    window("chat-a").position = {1500, 900};
    window("main").position = {0, 0};
    window("main").fullscreen = true;

    system.loop.advance(400ms);
    // The work area ends at x 1920 and y 1080, so this position leaves room for a frame of just
    // 860 by 810, which is 780 of content under the title bar of 30.
    EXPECT_EQ(window("chat-a").position, (Point{1060, 270}));
    // A full screen window keeps y 0, although the work area begins at 25.
    EXPECT_EQ(window("main").position, (Point{0, 0}));
}

TEST_F(AppWindows, SitePreviewShowsOnlyTheServiceAndReplacesItsWindow)
{
    auto const site = [](std::string id, std::string url) { return Json{{"id", id}, {"url", url}, {"title", "Кафе"}}; };
    auto const host = app->runtime.settings().service_domain;

    // Needed are https and exactly the service's host. A name that merely ends in it is refused,
    // and so are user names. In a web address a backslash counts as a slash, so the third one
    // really leads to evil.test.
    for (auto const& url :
        {"http://" + host, "https://evil" + host, "https://evil.test\\@" + host, "https://user:pass@" + host})
        EXPECT_EQ(refusal("open_site_preview", site("a", url)), "Этот адрес нельзя открыть в окне") << url;
    EXPECT_EQ(refusal("open_site_preview", site("a", "no address")), "invalid URL");

    // Characters that do not fit a label are dropped, so "my site/1" and "mysite1" share one label
    // and the second preview takes the place of the first. The third id loses its first letter and
    // is cut to 80 characters.
    call("open_site_preview", site("my site/1", "https://" + host + "/old"));
    call("open_site_preview", site("mysite1", "https://" + host + "/new"));
    call("open_site_preview", site("я" + std::string(100, 'b'), "https://" + host));
    EXPECT_THAT(
        labels(), UnorderedElementsAre("main", "quick", "dictate", "site-mysite1", "site-" + std::string(80, 'b')));
    EXPECT_EQ(window("site-mysite1").title, "Кафе - предпросмотр");
    EXPECT_THAT(view("site-mysite1").loads, ElementsAre("https://" + host + "/new"));
    EXPECT_EQ(view("site-mysite1").options.bridge_script, "");
}

TEST_F(AppWindows, FloatingWindowsObeyTheirPages)
{
    // The height is rounded up from 300.5 to 301 and kept within 120 and 640. The limit has to
    // apply before the conversion to int, as 1e300 does not fit one and the result would be
    // undefined.
    for (auto const& [asked, height] : {std::pair(80.0, 120), {300.5, 301}, {1e300, 640}}) {
        call("quick_resize", {{"height", asked}});
        EXPECT_EQ(window("quick").size, (Size{720, height}));
    }

    window("dictate").show();
    call("dictate_hide");
    EXPECT_FALSE(window("dictate").visible);
}

TEST_F(AppWindows, LinksLeaveForTheOpenerAndTheWindowKeepsItsPage)
{
    struct Case {
        std::string url;
        bool allowed, opens, reloads;
    };
    // A frame may show the page's own documents; the top frame shows only the application's pages.
    std::vector<Case> const cases{
        {"app://localhost/index.html", true, false, false},
        {"app://localhost/quick.html", true, false, false},
        {"blob:app://localhost/1", true, false, true},
        {"about:srcdoc", true, false, true},
        {"about:blank", true, false, true},
        {"data:text/html,a", true, false, true},
        {"app://other/index.html", true, false, true},
        {"https://example.test/", true, true, true},
        {"http://app.localhost/", true, true, true},
        {"mailto:a@example.test", false, true, false},
        {"tel:+7000", false, true, false},
        {"file:///etc/passwd", false, false, false},
        {"qorn://auth?code=x", false, false, false},
    };
    call("open_chat_window", {{"chatId", "a"}});
    auto& chat = view("chat-a");
    using Texts = std::vector<std::string>;
    for (auto const& [text, allowed, opens, reloads] : cases) {
        SCOPED_TRACE(text);
        auto const url = system.url(text);
        auto const opened = opens ? Texts{text} : Texts{};
        chat.loads.clear();

        EXPECT_EQ(chat.may_navigate(url), allowed);
        // A refused address never starts to load, so the signal is sent for the allowed ones
        // alone.
        if (allowed)
            chat.load_started.emit(url);
        system.loop.advance();
        // Empties the list as it reads it, so the check after the new window request sees only
        // what that request opened.
        EXPECT_EQ(std::exchange(system.opener.urls, {}), opened);
        EXPECT_EQ(chat.loads, reloads ? Texts{"app://localhost/index.html?chat=a"} : Texts{});

        chat.new_window_requested.emit(url);
        EXPECT_EQ(std::exchange(system.opener.urls, {}), opened);
    }
}

}

}
