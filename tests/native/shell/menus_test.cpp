#include "support/app_fixture.h"

#include <map>

namespace qorn {

namespace {

using Menus = test::AppFixture;

TEST_F(Menus, KeysSendTheirActionToAHiddenMainWindow)
{
    std::map<std::string, std::string> const actions{
        {"Ctrl+,", "settings"},
        {"Ctrl+N", "new-chat"},
        {"Ctrl+Shift+N", "chat-window"},
        {"Ctrl+K", "search"},
        {"Ctrl+Shift+S", "studio"},
        {"Ctrl+Shift+K", "code"},
        {"Ctrl+Shift+2", "screenshot"},
        {"Ctrl+\\", "sidebar"},
        {"Ctrl+1", "go-1"},
        {"Ctrl+9", "go-9"},
    };
    launch();
    std::map<platform::Accelerator, std::string> ids;
    for (auto const& menu : system.display.menu_bar) {
        for (auto const& item : menu.items) {
            if (auto const* entry = std::get_if<platform::MenuAction>(&item); entry && entry->accelerator) {
                EXPECT_TRUE(ids.emplace(*entry->accelerator, entry->id).second) << entry->id << " shares its keys";
            }
        }
    }

    auto const sent = page().listen("app-action");
    for (auto const& [keys, action] : actions) {
        window("main").hide();
        system.display.choose(ids.at(platform::parse_accelerator(keys).value()));
        EXPECT_EQ(sent(), Json::array({{{"action", action}, {"arg", nullptr}}}));
        EXPECT_TRUE(window("main").focused);
    }

    system.display.choose("rename");
    EXPECT_EQ(sent(), Json::array());
}

TEST_F(Menus, TrayEntriesActOncePerClick)
{
    launch({"--hidden"});
    std::vector<std::pair<std::string, std::string>> entries;
    for (auto const& item : system.tray.shown.items) {
        auto const* const entry = std::get_if<platform::MenuAction>(&item);
        entries.emplace_back(entry ? entry->id : "-", entry ? entry->label : "-");
        EXPECT_FALSE(entry && entry->accelerator) << entry->id;
    }
    EXPECT_EQ(entries,
        (std::vector<std::pair<std::string, std::string>>{
            {"toggle", "Показать / скрыть Тевло"},
            {"new_chat", "Новый чат"},
            {"quick", "Быстрый вопрос (Alt+Пробел)"},
            {"screen_ask", "Спросить про экран"},
            {"screenshot", "Снимок экрана в чат"},
            {"-", "-"},
            {"studio", "Студия"},
            {"code", "Код"},
            {"-", "-"},
            {"settings", "Настройки…"},
            {"quit", "Выход"},
        }));
    EXPECT_EQ(system.tray.shown.id, "tray");
    EXPECT_EQ(system.tray.shown.tooltip, "Тевло");

    auto const sent = page().listen("app-action");
    auto const click = [&](std::string_view id) { system.tray.shown.on_chosen(id); };
    for (auto const& [id, action] : std::map<std::string, std::string>{{"new_chat", "new-chat"},
             {"screenshot", "screenshot"}, {"studio", "studio"}, {"code", "code"}, {"settings", "settings"}}) {
        window("main").hide();
        click(id);
        EXPECT_EQ(sent(), Json::array({{{"action", action}, {"arg", nullptr}}})) << id;
        EXPECT_TRUE(window("main").focused) << id;
    }

    // The menu bar's only entry that neither keys nor the tray reach.
    system.display.choose("voice");
    EXPECT_EQ(sent(), Json::array({{{"action", "voice"}, {"arg", nullptr}}}));

    click("quick");
    EXPECT_TRUE(window("quick").visible);
    click("quick");
    EXPECT_FALSE(window("quick").visible);
    EXPECT_EQ(sent(), Json::array());

    click("quit");
    EXPECT_EQ(system.application.quits, 1);
}

TEST_F(Menus, TrayQuickEntryNamesNoKeysWhenAllItsDefaultsAreHeld)
{
    for (auto const* held : {"Alt+Space", "CommandOrControl+Shift+Space"})
        system.shortcuts.held_by_others.insert(platform::parse_accelerator(held).value());
    launch();
    EXPECT_EQ(system.tray.find_item("quick")->label, "Быстрый вопрос");
}

TEST_F(Menus, TrayHidesTheMainWindowOnlyWhileTheUserWorksInIt)
{
    launch({"--hidden"});
    auto& main = window("main");
    auto const toggle = [&] { system.tray.shown.on_chosen("toggle"); };

    toggle();
    EXPECT_TRUE(main.focused);

    main.set_focused(false);
    toggle();
    EXPECT_TRUE(main.focused);

    main.minimized = true;
    toggle();
    EXPECT_TRUE(main.visible && !main.minimized);

    toggle();
    EXPECT_FALSE(main.visible);
}

}

}
