/*
 * Grabs shortcuts on an X server of the test's own and presses keys there with xdotool, to see who
 * hears them and how often. The handlers write each press and release to a list, which hear
 * empties after every command.
 */
#include "platform/linux/glib.h"
#include "platform/linux/global_shortcuts.h"
#include "support/main_loop.h"
#include "support/x_server.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace qorn::platform {
namespace {

using testing::ElementsAre;

struct GlobalShortcutsTest : testing::Test {
    std::optional<Subscription> grab(GlobalShortcuts& service, std::string const& text)
    {
        // The handler writes to the fixture's list, so the subscription must not outlive the
        // fixture.
        return service.grab(parse_accelerator(text).value(),
            [this, text](KeyState state) { heard.push_back(text + (state == KeyState::Pressed ? " down" : " up")); });
    }

    // Runs a command that presses keys, and answers all that they caused.
    std::vector<std::string> hear(std::string const& command)
    {
        // F9, key 75, marks the end. Key events arrive in order, so once its release is heard,
        // whatever the command caused has been heard too. The grab ends with this method, which
        // leaves F9 free for the next call.
        bool ended = false;
        auto const end = shortcuts.grab({.code = "F9"}, [&](KeyState state) { ended = state == KeyState::Released; });
        EXPECT_EQ(std::system((command + " && xdotool key 75").c_str()), 0);
        test::run_until([&] { return ended; });
        return std::exchange(heard, {});
    }

    // Declared first, so that the server runs before the shortcuts connect to it and stops only
    // after they are gone.
    Subscription server = test::start_x_server();
    X11Shortcuts shortcuts;
    std::vector<std::string> heard;
};

TEST_F(GlobalShortcutsTest, KeysBelongToOneHolderAtATime)
{
    // A second connection to the server, as another program would have.
    X11Shortcuts other_program;
    auto held = grab(shortcuts, "Alt+Space");
    ASSERT_TRUE(held);
    // The same shortcut in another spelling is still the same key, and a second grab is refused
    // within one service too.
    EXPECT_FALSE(grab(shortcuts, "alt+space"));
    EXPECT_FALSE(grab(other_program, "Alt+Space"));
    EXPECT_THAT(hear("xdotool key alt+space"), ElementsAre("Alt+Space down", "Alt+Space up"));

    // Dropping the subscription is what frees the key for others.
    held.reset();
    EXPECT_TRUE(grab(other_program, "Alt+Space"));
}

TEST_F(GlobalShortcutsTest, GivesOnePressAndOneReleaseWhateverTheKeyboardDoes)
{
    auto const held = grab(shortcuts, "Control+D");
    // 37 is the left Control key, 40 the key at the place of D.
    for (auto const* command : {
             "xset r rate 10 100 && xdotool keydown 37 keydown 40 sleep 0.2 keyup 37 sleep 0.2 keyup 40",
             "xdotool key Caps_Lock 37+40",
             "xdotool key Num_Lock 37+40",
             "xdotool key Caps_Lock 37+40",
             "setxkbmap ru && xdotool key 37+40",
         })
        EXPECT_THAT(hear(command), ElementsAre("Control+D down", "Control+D up")) << command;
}

}
}
