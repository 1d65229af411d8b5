#include "main/shell/menu_actions.h"
#include "support/app_fixture.h"

namespace qorn {

namespace {

using namespace std::chrono_literals;
using platform::KeyState;
using platform::Point;
using platform::Rect;

class QuickWindow : public test::AppFixture {
protected:
    void use(ShortcutAction action, KeyState state = KeyState::Pressed) { app->keys.used.emit(action, state); }
};

TEST_F(QuickWindow, BothWindowsGoToTheMonitorUnderTheCursor)
{
    struct Case {
        Rect second_monitor;
        std::optional<Point> cursor;
        Point quick;
        Point pill;
    };
    Rect const left{{-1920, 0}, {1920, 1080}};
    std::vector<Case> const cases{
        {left, Point{-1, 500}, {-1320, 216}, {-1110, 970}},
        {left, Point{0, 500}, {600, 216}, {810, 970}},
        {left, Point{-5, 4000}, {600, 216}, {810, 970}},
        {left, std::nullopt, {600, 216}, {810, 970}},
        {{{1920, -100}, {1365, 768}}, Point{2000, 0}, {2243, 54}, {2453, 558}},
    };
    launch();
    for (auto const& [bounds, cursor, quick, pill] : cases) {
        system.display.other_monitors = {{.bounds = bounds}};
        system.display.cursor = cursor;
        window("quick").hide();
        use(ShortcutAction::Quick);
        use(ShortcutAction::Dictate);
        EXPECT_EQ(window("quick").position, quick);
        EXPECT_EQ(window("dictate").position, pill);
    }
}

TEST_F(QuickWindow, ThePressAndTheMenuToggleIt)
{
    system.display.monitor.reset();
    launch();
    auto const shown = page("quick").listen("quick-show");

    use(ShortcutAction::Quick);
    use(ShortcutAction::Quick, KeyState::Released);
    EXPECT_TRUE(window("quick").focused);
    EXPECT_EQ(shown().size(), 1);

    handle_menu_event(*app, "quick");
    EXPECT_FALSE(window("quick").visible);
    EXPECT_EQ(shown().size(), 0);
}

TEST_F(QuickWindow, APageThatListensOnlyOnceItIsShownIsToldSo)
{
    launch();
    use(ShortcutAction::Quick);
    use(ShortcutAction::Quick, KeyState::Released);
    auto const shown = page("quick").listen("quick-show");
    EXPECT_EQ(shown().size(), 1);
}

TEST_F(QuickWindow, HidesWhenItLosesTheFocusExceptToItsOwnDialog)
{
    launch();
    for (bool const dialog : {false, true}) {
        use(ShortcutAction::Quick);
        window("quick").dialog_is_up = dialog;
        window("quick").set_focused(false);
        EXPECT_EQ(window("quick").visible, dialog);
    }
}

TEST_F(QuickWindow, HandsItsChatOrANewOneToTheMainWindow)
{
    launch();
    auto const actions = page().listen("app-action");
    use(ShortcutAction::Quick);
    call("open_in_main", {{"chatId", "c1"}});
    call("open_in_main");

    EXPECT_FALSE(window("quick").visible);
    EXPECT_EQ(actions(), Json::parse(R"([{"action":"open-chat","arg":"c1"},{"action":"new-chat","arg":null}])"));
}

TEST_F(QuickWindow, ThePillHearsThePressAndTheReleaseAndStays)
{
    launch();
    auto const steps = page("dictate").listen("dictate");
    use(ShortcutAction::Dictate);
    use(ShortcutAction::Dictate, KeyState::Released);

    EXPECT_EQ(steps(), Json::array({"start", "stop"}));
    EXPECT_TRUE(window("dictate").visible);
}

TEST_F(QuickWindow, ComesBackWithAScreenshotAndOnlyThen)
{
    launch();
    auto const attached = page("quick").listen("quick-attach");
    auto const capture = [&](Result<bool> const& selection) {
        system.screen_capture.selections.give(selection);
        use(ShortcutAction::Screen);
        system.loop.advance(250ms);
    };

    use(ShortcutAction::Quick);
    capture(false);
    capture(failure("no tool"));
    EXPECT_FALSE(window("quick").visible);
    EXPECT_EQ(attached().size(), 0);

    capture(true);
    auto const shots = attached();
    ASSERT_EQ(shots.size(), 1);
    EXPECT_TRUE(std::filesystem::exists(shots[0]["path"].get<std::string>()));
    EXPECT_EQ(shots[0]["screen"], true);
    EXPECT_TRUE(window("quick").focused);
    EXPECT_EQ(system.screen_capture.modes.back(), platform::CaptureMode::Window);
}

}

}
