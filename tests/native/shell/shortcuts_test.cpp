#include "main/shell/accelerator_text.h"
#include "support/app_fixture.h"

namespace qorn {

namespace {

using platform::KeyState;

platform::Accelerator keys(std::string_view text)
{
    return platform::parse_accelerator(text).value();
}

TEST(AcceleratorText, ShowsKeysAsTheDesktopWritesThem)
{
    std::vector<std::pair<std::string, std::string>> const cases{
        {"Alt+Space", "Alt+Пробел"},
        {"Alt+Shift+Space", "Alt+Shift+Пробел"},
        {"CommandOrControl+Shift+Space", "Ctrl+Shift+Пробел"},
        {"ctrl + OPTION + KeyK", "Ctrl+Alt+K"},
        {"Shift+Alt+Control+d", "Ctrl+Alt+Shift+D"},
        {"Cmd+Super+Digit1", "Super+1"},
        {"Shift+space", "Shift+Пробел"},
        {"Alt+A+Keypad", "Alt+Keypad"},
        {"Control+,", "Ctrl+,"},
        {"F5", "F5"},
        {"Alt+", "Alt"},
    };
    for (auto const& [accelerator, expected] : cases)
        EXPECT_EQ(format_accelerator(accelerator), expected) << accelerator;
}

TEST(AcceleratorText, ShowsGlyphsOnAMac)
{
    std::vector<std::pair<std::string, std::string>> const cases{
        {"Alt+Space", "⌥ Пробел"},
        {"CommandOrControl+Shift+Space", "⌘⇧ Пробел"},
        {"ctrl + OPTION + KeyK", "⌃⌥ K"},
        {"Cmd+Super+Digit1", "⌘⌘ 1"},
        {"Shift+space", "⇧ space"},
        {"Alt+A+Keypad", "⌥ Keypad"},
        {"F5", " F5"},
    };
    for (auto const& [accelerator, expected] : cases)
        EXPECT_EQ(format_accelerator(accelerator, KeyNotation::Glyphs), expected) << accelerator;
}

class Shortcuts : public test::AppFixture {
protected:
    std::string launch_and_read_log()
    {
        testing::internal::CaptureStderr();
        launch();
        return testing::internal::GetCapturedStderr();
    }

    std::string tray_label() { return system.tray.find_item("quick")->label; }
};

TEST_F(Shortcuts, FallBackWhenAnotherProgramHoldsTheKeys)
{
    system.shortcuts.held_by_others = {keys("Alt+Space"), keys("Alt+Shift+D")};

    EXPECT_EQ(launch_and_read_log(),
        "[shortcut] quick Alt+Space: Сочетание занято системой или другой программой - выберите другое\n"
        "[shortcut] quick: CommandOrControl+Shift+Space\n"
        "[shortcut] screen: Alt+Shift+Space\n"
        "[shortcut] dictate Alt+Shift+D: Сочетание занято системой или другой программой - выберите другое\n");
    EXPECT_EQ(call("shortcuts_get"), Json::parse(R"({
        "quick": {"accel": "CommandOrControl+Shift+Space", "label": "Ctrl+Shift+Пробел", "default": "Alt+Пробел", "active": true},
        "screen": {"accel": "Alt+Shift+Space", "label": "Alt+Shift+Пробел", "default": "Alt+Shift+Пробел", "active": true},
        "dictate": {"accel": "", "label": "", "default": "Alt+Shift+D", "active": false}})"));
    EXPECT_EQ(call("quick_shortcut_label"), "Ctrl+Shift+Пробел");
    EXPECT_EQ(tray_label(), "Быстрый вопрос (Ctrl+Shift+Пробел)");
}

TEST_F(Shortcuts, StoredChoicesReplaceTheDefaultsUnlessTheFileIsDamaged)
{
    struct Case {
        std::string file, quick_log, tray_label;
    };
    std::vector<Case> const cases{
        {R"({"quick": "Alt+Q", "other": "F1"})", "[shortcut] quick: Alt+Q\n", "Быстрый вопрос (Alt+Q)"},
        {R"({"quick": ""})", "", "Быстрый вопрос"},
        {R"({"quick": "Alt+"})", "[shortcut] quick Alt+: Такое сочетание не подходит\n", "Быстрый вопрос"},
        {R"({"quick": "Alt+Q", "screen": 5})",
            "[files] cannot use shortcuts.json: invalid type: number, expected a string; kept as "
            "shortcuts.json.unreadable\n[shortcut] quick: Alt+Space\n",
            "Быстрый вопрос (Alt+Пробел)"},
        {R"({"quick": "Alt+Q"} x)",
            "[files] cannot use shortcuts.json: not JSON; kept as shortcuts.json.unreadable\n"
            "[shortcut] quick: Alt+Space\n",
            "Быстрый вопрос (Alt+Пробел)"},
    };
    for (auto const& [file, quick_log, label] : cases) {
        remove(data_path("shortcuts.json.unreadable"));
        write_data_file("shortcuts.json", file);
        EXPECT_EQ(
            launch_and_read_log(), quick_log + "[shortcut] screen: Alt+Shift+Space\n[shortcut] dictate: Alt+Shift+D\n");
        EXPECT_EQ(tray_label(), label) << file;
    }
}

TEST_F(Shortcuts, PauseLetsTheKeysGoAndTakesBackThoseStillFree)
{
    launch();
    std::vector<std::pair<ShortcutAction, KeyState>> used;
    auto const listening = app->keys.used.connect([&](auto action, auto state) { used.emplace_back(action, state); });

    call("shortcuts_pause", {{"paused", false}});
    EXPECT_EQ(system.shortcuts.grabs.size(), 3);
    call("shortcuts_pause", {{"paused", true}});
    EXPECT_TRUE(system.shortcuts.grabs.empty());

    system.shortcuts.held_by_others = {keys("Alt+Space")};
    call("shortcuts_pause", {{"paused", false}});
    EXPECT_EQ(system.shortcuts.grabs.size(), 2);
    EXPECT_EQ(call("quick_shortcut_label"), "Alt+Пробел");

    system.shortcuts.grabs.at(keys("Alt+Shift+D"))(KeyState::Released);
    EXPECT_THAT(used, testing::ElementsAre(std::pair(ShortcutAction::Dictate, KeyState::Released)));
}

TEST_F(Shortcuts, AChangeKeepsGrabsFileAndTrayInStep)
{
    write_data_file("shortcuts.json", R"({"other": "F1"})");
    launch();

    EXPECT_EQ(call("shortcut_set", {{"kind", "quick"}, {"accel", " Control+Alt+K "}})["quick"]["label"], "Ctrl+Alt+K");
    call("shortcut_set", {{"kind", "quick"}, {"accel", "Control+Alt+K"}});
    EXPECT_EQ(call("shortcut_set", {{"kind", "screen"}, {"accel", " "}})["screen"]["accel"], "");
    EXPECT_EQ(system.shortcuts.grabs.size(), 2);
    EXPECT_TRUE(system.shortcuts.grabs.contains(keys("Control+Alt+K")));
    EXPECT_EQ(tray_label(), "Быстрый вопрос (Ctrl+Alt+K)");
    EXPECT_EQ(read_file(data_path("shortcuts.json")), R"({"other":"F1","quick":"Control+Alt+K","screen":""})");

    call("shortcut_set", {{"kind", "quick"}, {"accel", ""}});
    EXPECT_EQ(tray_label(), "Быстрый вопрос");
    call("shortcut_set", {{"kind", "quick"}});
    EXPECT_TRUE(system.shortcuts.grabs.contains(keys("Alt+Space")));
    EXPECT_EQ(read_file(data_path("shortcuts.json")), R"({"other":"F1","screen":""})");
}

TEST_F(Shortcuts, ARefusedChangeLeavesTheOldKeysWorking)
{
    launch();
    system.shortcuts.held_by_others = {keys("Alt+Q")};
    auto const before = call("shortcuts_get");

    std::vector<std::array<std::string, 3>> const cases{
        {"Dictate", "F5", "Неизвестное действие"},
        {"dictate", "alt+space", "Это сочетание уже занято другим действием Тевло"},
        {"dictate", "Alt+", "Такое сочетание не подходит"},
        {"dictate", "Alt+Q", "Сочетание занято системой или другой программой - выберите другое"},
        // Our own keys written another way are not seen as ours, but the second grab of them is refused all the same.
        {"dictate", "Option+Space", "Сочетание занято системой или другой программой - выберите другое"},
    };
    for (auto const& [kind, accel, error] : cases) {
        EXPECT_EQ(refusal("shortcut_set", {{"kind", kind}, {"accel", accel}}), error);
        EXPECT_TRUE(system.shortcuts.grabs.contains(keys("Alt+Shift+D"))) << accel;
        EXPECT_TRUE(system.shortcuts.grabs.contains(keys("Alt+Space"))) << accel;
    }
    EXPECT_EQ(call("shortcuts_get"), before);
    EXPECT_FALSE(exists(data_path("shortcuts.json")));
}

TEST_F(Shortcuts, AStoredChoiceThatAnotherProgramHoldsStaysTheUsersAndIsTriedAtEveryResume)
{
    write_data_file("shortcuts.json", R"({"quick": "Alt+Q"})");
    system.shortcuts.held_by_others = {keys("Alt+Q")};
    launch();

    auto const quick = [&] { return call("shortcuts_get")["quick"]; };
    EXPECT_EQ(
        quick(), Json::parse(R"({"accel": "Alt+Q", "label": "Alt+Q", "default": "Alt+Пробел", "active": false})"));
    EXPECT_FALSE(system.shortcuts.grabs.contains(keys("Alt+Space")));

    for (auto const freed : {false, true}) {
        if (freed)
            system.shortcuts.held_by_others.clear();
        call("shortcuts_pause", {{"paused", true}});
        call("shortcuts_pause", {{"paused", false}});
        EXPECT_EQ(system.shortcuts.grabs.contains(keys("Alt+Q")), freed);
        EXPECT_EQ(quick()["active"], freed);
    }
    EXPECT_FALSE(system.shortcuts.grabs.contains(keys("Alt+Space")));
}

TEST_F(Shortcuts, AChoiceThatCannotBeWrittenIsRefusedAndUndone)
{
    launch();
    // A file cannot take the place of a folder that holds something.
    std::filesystem::create_directories(data_path("shortcuts.json") / "inside");

    EXPECT_EQ(refusal("shortcut_set", {{"kind", "quick"}, {"accel", "Control+Alt+K"}}),
        "Не удалось сохранить сочетание: не удаётся записать " + data_path("shortcuts.json").string());
    EXPECT_FALSE(system.shortcuts.grabs.contains(keys("Control+Alt+K")));
    EXPECT_TRUE(system.shortcuts.grabs.contains(keys("Alt+Space")));
    EXPECT_EQ(call("shortcuts_get")["quick"]["accel"], "Alt+Space");
    EXPECT_EQ(tray_label(), "Быстрый вопрос (Alt+Пробел)");
    EXPECT_FALSE(exists(data_path("shortcuts.tmp")));
}

}

}
