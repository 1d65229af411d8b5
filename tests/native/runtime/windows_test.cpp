#include "support/runtime_fixture.h"

namespace qorn::test {
namespace {

using namespace std::chrono_literals;
using platform::Point;
using platform::Size;

using WindowsTest = RuntimeTest;

TEST_F(WindowsTest, AMaximisedWindowComesBackSoHiddenAndWithTheSizeToReturnTo)
{
    auto& before = open().frame;
    before.show();
    before.move_frame({-40, 50});
    before.resize_content({900, 700});
    system.loop.advance(1s);
    before.resize_content({1920, 1000});
    before.set_maximized(true);
    restart();

    auto const& after = open().frame;
    EXPECT_EQ(after.position, (Point{-40, 50}));
    EXPECT_EQ(after.size, (Size{900, 700}));
    EXPECT_TRUE(after.maximized);
    EXPECT_FALSE(after.visible);
}

TEST_F(WindowsTest, AWindowThatHidesOnClosingKeepsItsLastMove)
{
    auto& before = open().frame;
    runtime->windows().find("main")->on_close_request = [&] { before.hide(); };
    before.show();
    before.move_frame({5, 6});
    before.close_requested.emit();
    EXPECT_FALSE(before.visible);
    restart();
    EXPECT_EQ(open().frame.position, (Point{5, 6}));
}

TEST_F(WindowsTest, DamagedGeometryIsIgnored)
{
    for (auto const* damaged :
        {"{", R"({"main": 3})", R"({"main": {"width": 99999999999, "height": 5, "x": "1", "y": 2}})"}) {
        put(folders.config / "window-state.json", damaged);
        restart();
        auto const& frame = open().frame;
        EXPECT_EQ(frame.size, (Size{800, 600})) << damaged;
        EXPECT_FALSE(frame.options.position) << damaged;
    }
}

TEST_F(WindowsTest, OnlyTheWindowsOwnPageHearsOfAResizeOrADrop)
{
    std::vector pages{open(), open("chat-1")};
    for (auto& page : pages) {
        page.post("plugin:event|listen", {{"event", "window-resized"}});
        page.post("plugin:event|listen", {{"event", "window-drag-drop"}});
        page.view.scripts.clear();
    }
    pages[0].frame.resize_content({900, 700});
    pages[0].frame.move_frame({1, 2});
    pages[0].view.file_dragged.emit({platform::FileDrag::Phase::Drop, {"/a"}});

    EXPECT_EQ(Json(pages[0].heard()), R"([
        {"event": "window-resized", "payload": null},
        {"event": "window-drag-drop", "payload": {"type": "drop", "paths": ["/a"]}}])"_json);
    EXPECT_THAT(pages[1].heard(), testing::IsEmpty());
}

TEST_F(WindowsTest, AMenuOpensAtThePointOfThePageThatAskedForIt)
{
    auto page = open();
    Json const items = R"([{"id": "a", "text": "А"}])"_json;
    page.post("plugin:menu|popup", {{"items", items}, {"at", {{"x", 12.6}, {"y", 1e300}}}});
    page.post("plugin:menu|popup", {{"items", items}});
    EXPECT_THAT(
        page.error("plugin:menu|popup", {{"items", items}, {"at", {{"x", "12"}, {"y", 3}}}}), testing::HasSubstr("x"));
    for (int shown = 0; shown < 2; ++shown)
        system.display.popup_choices.give(std::nullopt);
    system.loop.advance();

    EXPECT_EQ(system.display.popup_points, (std::vector<std::optional<Point>>{Point{13, 100000}, std::nullopt}));
}

}
}
