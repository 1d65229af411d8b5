#include "support/app_fixture.h"

namespace qorn {

namespace {

using namespace std::chrono_literals;
using platform::WindowId;
using testing::ElementsAre;

class Paste : public test::AppFixture {
protected:
    void SetUp() override
    {
        launch();
        system.clipboard.text = "mine";
    }

    std::string paste(std::string const& text, Json const& restore)
    {
        return page().post("paste_text", {{"text", text}, {"restore", restore}});
    }
};

TEST_F(Paste, GivesTheFocusBackBeforeTheKeystroke)
{
    system.display.active = WindowId{7};
    app->keys.used.emit(ShortcutAction::Quick, platform::KeyState::Pressed);
    system.display.active = WindowId{8};

    auto const id = paste("answer", nullptr);
    system.loop.advance(219ms);
    EXPECT_FALSE(window("quick").visible);
    EXPECT_EQ(system.display.active, WindowId{7});
    EXPECT_TRUE(system.keyboard.pasted.empty());

    system.loop.advance(1ms);
    EXPECT_EQ(page().reply_to(id).value(), "pasted");
    EXPECT_THAT(system.keyboard.pasted, ElementsAre("answer"));

    // A dictation goes wherever the user is by then.
    system.display.active = WindowId{9};
    paste("speech", true);
    system.loop.advance(2s);
    EXPECT_EQ(system.display.active, WindowId{9});
    EXPECT_EQ(system.clipboard.text, "answer");
}

TEST_F(Paste, RestoresOnlyATextAndOnlyOverItsOwn)
{
    using Text = std::optional<std::string>;
    struct Case {
        Text before;
        Text copied_meanwhile;
        Text after;
    };
    for (auto const& [before, copied, after] :
        {Case{"mine", {}, "mine"}, Case{"mine", "newer", "newer"}, Case{{}, {}, "speech"}}) {
        system.clipboard.text = before;
        paste("speech", true);
        system.loop.advance(919ms);
        EXPECT_EQ(system.clipboard.text, "speech");
        if (copied)
            system.clipboard.text = copied;
        system.loop.advance(1ms);
        EXPECT_EQ(system.clipboard.text, after);
    }
}

TEST_F(Paste, OverlappingPastesRestoreTheUsersText)
{
    paste("first", true);
    system.loop.advance(500ms);
    paste("second", true);
    system.loop.advance(1500ms);

    EXPECT_THAT(system.keyboard.pasted, ElementsAre("first", "second"));
    EXPECT_EQ(system.clipboard.text, "mine");
}

TEST_F(Paste, PastesInQuickSuccessionEachPasteTheirOwnTextInTurn)
{
    auto const first = paste("first", false);
    system.loop.advance(100ms);
    auto const second = paste("second", true);
    auto const third = paste("third", false);
    // The program in front fetches the text a while after it has read the keystroke, which went at 220 ms.
    system.loop.advance(819ms);
    EXPECT_EQ(page().reply_to(first).value(), "pasted");
    EXPECT_EQ(system.clipboard.text, "first");

    system.loop.advance(2s);
    EXPECT_THAT(system.keyboard.pasted, ElementsAre("first", "second", "third"));
    for (auto const& id : {first, second, third})
        EXPECT_EQ(page().reply_to(id).value(), "pasted");
    // Nothing is given back over a later paste's text.
    EXPECT_EQ(system.clipboard.text, "third");
}

TEST_F(Paste, WaitsForTheKeysOfTheNextDictation)
{
    // The keys went down while the speech was being recognised, or while the paste waited for the focus.
    for (auto const pressed_after : {-100ms, 100ms}) {
        system.keyboard.pasted.clear();
        if (pressed_after < 0ms)
            app->keys.used.emit(ShortcutAction::Dictate, platform::KeyState::Pressed);
        paste("speech", true);
        if (pressed_after > 0ms) {
            system.loop.advance(pressed_after);
            app->keys.used.emit(ShortcutAction::Dictate, platform::KeyState::Pressed);
        }
        system.loop.advance(5s);
        EXPECT_TRUE(system.keyboard.pasted.empty()) << pressed_after.count();
        EXPECT_TRUE(window("dictate").visible);

        app->keys.used.emit(ShortcutAction::Dictate, platform::KeyState::Released);
        system.loop.advance(1s);
        EXPECT_THAT(system.keyboard.pasted, ElementsAre("speech"));
        EXPECT_EQ(system.clipboard.text, "mine");
    }
}

TEST_F(Paste, WithoutAKeystrokeTheTextStaysOnTheClipboard)
{
    system.keyboard.outcome = failure("no XTEST");
    window("dictate").show();
    auto const id = paste("speech", true);
    system.loop.advance(1s);

    EXPECT_EQ(page().reply_to(id).value(), "clipboard");
    EXPECT_EQ(system.clipboard.text, "speech");
    EXPECT_FALSE(window("dictate").visible);
}

TEST_F(Paste, ARefusedClipboardChangesNothing)
{
    system.clipboard.outcome = failure("refused");
    window("quick").show();

    EXPECT_EQ(refusal("paste_text", {{"text", "answer"}}), "Не удалось положить текст в буфер обмена");
    EXPECT_TRUE(window("quick").visible);
}

}

}
