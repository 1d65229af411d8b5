/*
 * Runs screen captures against a fake tool and a loop whose time the test advances by hand. A
 * capture hides the application's windows, waits 250 ms, starts the tool, and at the end decides
 * whether the main window comes back. The pictures go to a folder under the temporary one, which
 * the last two tests prepare in advance with old files or a link in its place.
 */
#include "main/capture/screenshot.h"
#include "main/capture/screenshot_folder.h"
#include "support/app_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <fstream>

namespace qorn::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::CaptureMode;

class Screenshot : public AppFixture {
protected:
    Path temporary() const { return system.application.folders().temporary; }
    Path folder() const { return temporary() / "qorn-shots"; }
};

// Sets the access and modification times alike. The time is set on a link itself: followed,
// "old-link" would age "kept", the file it points to.
void set_modified(Path const& path, time_t moment)
{
    std::array<timespec, 2> const times{{{moment, 0}, {moment, 0}}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times.data(), AT_SYMLINK_NOFOLLOW), 0);
}

TEST_F(Screenshot, WindowsAreGoneBeforeTheToolStartsAndThePictureIsPrivate)
{
    launch();
    window("main").show();
    window("quick").show();

    Pending capture(screenshot_capture(*app));
    // The windows are hidden as soon as the capture starts, before any time passes. The tool must
    // not start at 249 ms but must have at 250, so the windows have that long to leave the screen.
    EXPECT_FALSE(window("main").visible || window("quick").visible);
    system.loop.advance(249ms);
    EXPECT_TRUE(system.screen_capture.modes.empty());
    system.loop.advance(1ms);
    EXPECT_THAT(system.screen_capture.modes, testing::ElementsAre(CaptureMode::Area));
    // The main window stays away while the user is still selecting.
    EXPECT_FALSE(window("main").visible);

    system.screen_capture.selections.give(true);
    // A capture without a picture gives an empty path here, which then fails the check of its
    // folder.
    Path const file = capture.outcome().value().value_or("");
    EXPECT_EQ(file.parent_path(), folder());
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(window("main").focused);
    // It was visible before the capture, but only the main window returns.
    EXPECT_FALSE(window("quick").visible);
}

TEST_F(Screenshot, TheMainWindowReturnsIfItWasVisibleOrHasAPictureToShow)
{
    // In selection, true is a picture taken, false a selection given up, and a failure an error of
    // the tool. A window that was visible returns in each of these; a hidden one appears only when
    // there is a picture and show_after asks for it.
    struct Case {
        bool was_visible;
        bool show_after;
        Result<bool> selection;
        bool visible;
    };
    std::vector<Case> const cases{
        {true, false, false, true},
        {true, true, failure("no tool"), true},
        {false, true, true, true},
        {false, true, false, false},
        {false, true, failure("no tool"), false},
        {false, false, true, false},
    };
    launch();
    // Lets whatever the launch has put off for up to a minute run now, so that it can't change the
    // window during a case.
    system.loop.advance(1min);
    for (auto const& each : cases) {
        SCOPED_TRACE(&each - cases.data());
        window("main").visible = each.was_visible;
        // The answer is laid ready before the capture starts, so the 250 ms below carry it to its
        // end.
        system.screen_capture.selections.give(each.selection);
        Pending capture(capture_screen(*app, {CaptureMode::Window, each.show_after}));
        system.loop.advance(250ms);
        // Comparing whole results means that the tool's error has to come through unchanged.
        EXPECT_EQ(capture.outcome().map([](auto const& path) { return path.has_value(); }), each.selection);
        EXPECT_EQ(window("main").visible, each.visible);
    }
}

TEST_F(Screenshot, TheFolderIsMadePrivateAndLosesOnlyFilesOlderThanADay)
{
    constexpr time_t now = 1'800'000'000;
    fs::create_directories(folder() / "nested");
    // Open to everybody at first: preparing the path must tighten a folder that exists already,
    // not just create one properly.
    fs::permissions(folder(), fs::perms::all);
    std::ofstream(folder() / "kept") << "picture";
    std::ofstream(folder() / "old") << "picture";
    fs::create_symlink("kept", folder() / "old-link");
    // Exactly a day old by whole seconds, and kept even with the 999 ms added below. One second
    // more is too old. The times are set last, as writing a file would renew them.
    set_modified(folder() / "kept", now - 86'400);
    for (auto const* name : {"old", "old-link", "nested"})
        set_modified(folder() / name, now - 86'401);

    // The name is the moment in milliseconds: 1,800,000,000 s times 1000, plus 999.
    EXPECT_EQ(prepare_screenshot_path(temporary(), std::chrono::system_clock::from_time_t(now) + 999ms),
        folder() / "snimok-1800000000999.png");
    std::vector<Path> const left(fs::directory_iterator(folder()), {});
    // The link goes but its target stays, and a directory stays whatever its age. The new path
    // isn't in the folder yet: only its name has been chosen.
    EXPECT_THAT(left, testing::UnorderedElementsAre(folder() / "kept", folder() / "nested"));
    EXPECT_EQ(fs::status(folder()).permissions(), fs::perms::owner_all);
}

TEST_F(Screenshot, AFolderPlantedAsALinkIsRefusedUntouched)
{
    auto const document = temporary() / "documents" / "old";
    fs::create_directories(document.parent_path());
    std::ofstream(document) << "text";
    // As old as can be, so the clean-up would delete it if it went through the link.
    set_modified(document, 0);
    fs::create_directory_symlink(document.parent_path(), folder());
    launch();
    window("main").show();

    EXPECT_THAT(refusal("screenshot_capture"), testing::HasSubstr("qorn-shots"));
    EXPECT_TRUE(fs::exists(document));
    // A capture that fails this early must not leave the user without the window either.
    EXPECT_TRUE(window("main").visible);
}

}
}
