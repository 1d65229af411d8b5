/*
 * Starts the whole application on the fake platform and checks what a start does: which pages load
 * and when, which windows show, what is restored from the last run, and how links and further
 * launches reach the main window. Each test launches through the fixture, then emits a signal of
 * the fake application or turns the fake loop, and reads the result off the fake windows and
 * views. The fakes and the data files outlive a launch, so a second launch within one test sees
 * what the first one left.
 */
#include "browser/tab_list.h"
#include "main/start.h"
#include "support/app_fixture.h"

namespace qorn {

namespace {

using platform::Size;
using testing::ElementsAre;

using Start = test::AppFixture;

TEST_F(Start, ShowsTheMainWindowAndKeepsTheFloatingOnesReady)
{
    launch();

    EXPECT_THAT(view("main").loads, ElementsAre("app://localhost/index.html"));
    EXPECT_TRUE(view("quick").loads.empty());
    // The floating pages load only after fake time has passed, so the quick view is still empty
    // above and loaded after this second.
    system.loop.advance(std::chrono::seconds(1));
    EXPECT_THAT(view("quick").loads, ElementsAre("app://localhost/quick.html"));
    EXPECT_THAT(view("dictate").loads, ElementsAre("app://localhost/quick.html?mode=dictate"));
    EXPECT_TRUE(window("main").focused);
    EXPECT_FALSE(window("quick").visible || window("dictate").visible);
    EXPECT_FALSE(window("dictate").options.takes_focus);
    EXPECT_THAT(system.launcher.schemes, ElementsAre("qorn"));
}

TEST_F(Start, LoadsTheMainPageBeforeTheLoopTurnsAndOnlyOnce)
{
    // Calls start() directly, because launch() also turns the loop and would hide whether the page
    // was loaded before that.
    app = start(system.platform, runtime::load_settings()).value();
    EXPECT_THAT(view("main").loads, ElementsAre("app://localhost/index.html"));
    EXPECT_TRUE(view("quick").loads.empty());

    // ElementsAre wants the exact list, so a second load of the same page during this turn would
    // fail the test.
    system.loop.advance();
    EXPECT_THAT(view("main").loads, ElementsAre("app://localhost/index.html"));
}

TEST_F(Start, IsHiddenOnlyByTheExactArgument)
{
    // Case and length both count, and "--other" in front shows that the argument need not come
    // first.
    for (auto const& [argument, visible] : {std::pair("--hidden", false), {"--hidden=1", true}, {"--Hidden", true}}) {
        launch({"--other", argument});
        EXPECT_EQ(window("main").visible, visible) << argument;
    }
}

TEST_F(Start, RestoresAndFitsTheMainWindowButNotTheQuickOne)
{
    launch();
    window("main").move_frame({900, 200});
    window("main").resize_content({1000, 700});
    call("quick_resize", {{"height", 400}});

    // The frame is 1000 wide and 700 + 30 high with the title bar. The work area ends at x 1280
    // and y 25 + 775 = 800, so the saved position {900, 200} is pulled back to 1280 - 1000 = 280
    // and 800 - 730 = 70.
    system.display.monitor->work_area = {{0, 25}, {1280, 775}};
    launch();
    EXPECT_EQ(window("main").size, (Size{1000, 700}));
    EXPECT_EQ(window("main").position, (platform::Point{280, 70}));
    EXPECT_EQ(window("quick").size, (Size{720, 120}));
}

TEST_F(Start, AllowsTheLinkedProjectFolders)
{
    auto const project = system.application.root.path() / "project";
    std::filesystem::create_directory(project);

    // The folder that does not exist must not keep the one after it from being allowed. The
    // checked file does not exist either, as only its project folder was made.
    write_data_file("folders.json", json_text({"/gone", project}));
    launch();
    EXPECT_TRUE(app->runtime.file_scope().check(project / "src/.env"));

    // One entry that is not a string spoils the list: the project before it is no longer allowed.
    write_data_file("folders.json", json_text({project, 5}));
    launch();
    EXPECT_FALSE(app->runtime.file_scope().check(project / "src/.env"));
}

TEST_F(Start, SurvivesAnUnregisteredSchemeButNotATrayThatCannotBeMade)
{
    // A failed scheme registration still gives a running application, while the tray's error below
    // comes back from start() unchanged.
    system.launcher.outcome = failure("read-only");
    EXPECT_TRUE(start(system.platform, runtime::load_settings()));

    system.tray.outcome = failure("no icon");
    EXPECT_EQ(start(system.platform, runtime::load_settings()), failure("no icon"));
}

using Launches = test::AppFixture;

TEST_F(Launches, LinksShowTheWindowAndSignInLinksReachThePageOnce)
{
    struct Case {
        std::string link;
        bool shows;
        Json callback;
    };
    // The callback is the link as the page gets it: the scheme in lower case and the space as %20.
    // "auth" counts directly after the scheme with any number of slashes, but not as a path below
    // "open".
    std::vector<Case> const cases{
        {"qorn://auth?code=x&state=y", true, "qorn://auth?code=x&state=y"},
        {"qorn:///auth?code=x", true, "qorn:///auth?code=x"},
        {"qorn:auth?code=x", true, "qorn:auth?code=x"},
        {"QORN://auth?a b", true, "qorn://auth?a%20b"},
        {"qorn://open/auth", true, nullptr},
        {"qorn:", true, nullptr},
        {"https://auth/?code=x", false, nullptr},
        {"no link", false, nullptr},
    };
    launch();
    // Each case expects its own link alone, so a call of callbacks() has to return just the events
    // since the call before.
    auto const callbacks = page().listen("auth-callback");
    for (auto const& [link, shows, callback] : cases) {
        SCOPED_TRACE(link);
        // Hidden again for each case, or the window shown by an earlier link would pass for this
        // one.
        window("main").hide();
        system.application.link_opened.emit(link);

        EXPECT_EQ(window("main").visible, shows);
        EXPECT_EQ(callbacks(), callback.is_null() ? Json::array() : Json::array({callback}));
        // A link sent to a listening page is also kept for the command. The first take hands it
        // over and the second finds nothing.
        EXPECT_EQ(call("auth_callback_take"), callback);
        EXPECT_EQ(call("auth_callback_take"), nullptr);
    }
}

TEST_F(Launches, TheLatestLinkOfTheStartWaitsForThePage)
{
    // The link outweighs "--hidden". Of the two sign-in links the later one is kept, and the plain
    // link after it does not clear it.
    launch({"--hidden", "qorn://auth?code=1", "qorn://auth?code=2", "qorn://open"});

    EXPECT_TRUE(window("main").visible);
    EXPECT_EQ(call("auth_callback_take"), "qorn://auth?code=2");
}

TEST_F(Launches, SecondLaunchShowsTheWindowAndPassesItsFirstLink)
{
    // The first argument is the program's own name. Here the first link wins, not the last as at a
    // start, and the scheme has to be in lower case. "--hidden" does not keep a second launch from
    // showing the window.
    std::vector<std::pair<std::vector<std::string>, Json>> const cases{
        {{"app", "--hidden"}, nullptr},
        {{"app", "qorn://auth?code=1", "qorn://auth?code=2"}, "qorn://auth?code=1"},
        {{"app", "QORN://auth?code=1"}, nullptr},
    };
    for (auto const& [arguments, callback] : cases) {
        launch({"--hidden"});
        system.application.launched_again.emit(arguments);
        EXPECT_TRUE(window("main").focused) << arguments[1];
        EXPECT_EQ(call("auth_callback_take"), callback);
    }
}

TEST_F(Launches, LauncherShowsTheMainWindowOnlyWhenNoWindowIsVisible)
{
    launch({"--hidden"});

    window("quick").show();
    system.application.reopened.emit();
    EXPECT_FALSE(window("main").visible);

    window("quick").hide();
    system.application.reopened.emit();
    EXPECT_TRUE(window("main").visible);

    // A minimized window does not count as visible, so reopening brings it back.
    window("main").set_minimized(true);
    system.application.reopened.emit();
    EXPECT_FALSE(window("main").is_minimized());

    // Where a tab cannot lie over a chat, it has a window of its own.
    launch({"--hidden"});
    system.display.refuses_overlays = true;
    call("agent_browser_open", {{"url", "shop.example"}, {"newTab", true}});
    auto& separate = test::fake(*browser::agent_window(app->browser));
    system.application.reopened.emit();
    EXPECT_FALSE(window("main").visible);

    // The same holds for the tab's own window: once it is minimized nothing is visible, and the
    // main window comes up.
    separate.set_minimized(true);
    system.application.reopened.emit();
    EXPECT_TRUE(window("main").visible);
}

}

}
