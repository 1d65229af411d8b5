#include "platform/linux/global_shortcuts.h"
#include "platform/linux/keyboard.h"
#include "support/main_loop.h"
#include "support/x_server.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace qorn::platform {
namespace {

using testing::ElementsAre;

class PasteKeystroke : public testing::Test {
protected:
    explicit PasteKeystroke(std::vector<std::string> const& server_options = {})
        : m_server(test::start_x_server(server_options))
    {
    }

private:
    Subscription m_server;
};

TEST_F(PasteKeystroke, IsControlVByPlaceWhileTheUserStillHoldsOtherModifiers)
{
    // Stands for the program in front: it hears exactly Control with the key at the place of V, or nothing.
    X11Shortcuts program_in_front;
    std::vector<std::string> heard;
    auto const grab = program_in_front.grab(parse_accelerator("Control+V").value(),
        [&heard](KeyState state) { heard.emplace_back(state == KeyState::Pressed ? "down" : "up"); });
    ASSERT_TRUE(grab);
    // A layout without a V, and the modifiers of the dictation's keys still down.
    ASSERT_EQ(std::system("setxkbmap ru && xdotool keydown alt+shift"), 0);

    ASSERT_TRUE(XTestKeyboard().send_paste_keystroke());
    test::run_until([&heard] { return heard.size() == 2; });
    EXPECT_THAT(heard, ElementsAre("down", "up"));
}

class PasteKeystrokeWithoutXTest : public PasteKeystroke {
protected:
    PasteKeystrokeWithoutXTest()
        : PasteKeystroke({"-extension", "XTEST"})
    {
    }
};

TEST_F(PasteKeystrokeWithoutXTest, IsRefused)
{
    EXPECT_FALSE(XTestKeyboard().send_paste_keystroke());
}

}
}
