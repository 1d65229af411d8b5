#include "support/app_fixture.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

namespace qorn {

namespace {

using testing::StartsWith;

// An argument as pages send it: a value of its kind, and one of another kind (none where any value will do).
struct Argument {
    std::string key;
    Json valid;
    std::optional<Json> wrong;
    bool optional = false;
};

Argument text(std::string key)
{
    return {std::move(key), "x", 1};
}
Argument flag(std::string key)
{
    return {std::move(key), true, "true"};
}
Argument number(std::string key)
{
    return {std::move(key), 1.5, "1"};
}
Argument count(std::string key)
{
    return {std::move(key), 1, 1.5};
}
Argument channel()
{
    return {"onProgress", {{"channel", 1}}, 1};
}
Argument optional(Argument argument)
{
    argument.optional = true;
    return argument;
}

// What the pages call, each command with its arguments in the order in which they are read.
std::map<std::string, std::vector<Argument>> const page_commands{
    {"log_line", {text("line")}},
    {"token_get", {}},
    {"token_set", {text("token")}},
    {"token_clear", {}},
    {"quick_hide", {}},
    {"paste_text", {text("text"), optional(flag("restore"))}},
    {"upload_file",
        {text("url"), optional(text("token")), text("path"), optional(text("contentType")), text("id"),
            {"form", {{"name", "file"}, {"fields", Json::object()}}, std::nullopt, true}, channel()}},
    {"notify_open", {text("title"), text("body"), optional(text("action")), optional(text("arg"))}},
    {"quick_resize", {number("height")}},
    {"open_in_main", {optional(text("chatId"))}},
    {"update_check", {}},
    {"shortcut_set", {text("kind"), optional(text("accel"))}},
    {"dictate_hide", {}},
    {"upload_cancel", {text("id")}},
    {"download_save", {text("url"), optional(text("token")), text("name"), channel()}},
    {"download_open", {text("url"), optional(text("token")), text("name"), channel()}},
    {"session_ended", {flag("expired")}},
    {"update_cancel", {}},
    {"shortcuts_get", {}},
    {"update_install", {channel()}},
    {"shortcuts_pause", {flag("paused")}},
    {"open_chat_window", {text("chatId"), optional(text("title"))}},
    {"agent_browser_go", {text("url"), flag("newTab")}},
    {"open_site_preview", {text("id"), text("url"), text("title")}},
    {"set_work_progress", {count("count")}},
    {"agent_browser_nav", {text("op")}},
    {"agent_browser_tab", {text("op"), optional(text("id"))}},
    {"screenshot_capture", {}},
    {"auth_callback_take", {}},
    {"agent_browser_open", {text("url"), flag("newTab")}},
    {"agent_browser_call", {text("op"), {"args", nullptr}}},
    {"agent_browser_wait", {optional(count("ms")), optional(text("text"))}},
    {"agent_browser_show", {}},
    {"project_folder_pick", {}},
    {"agent_browser_human", {flag("on")}},
    {"agent_browser_close", {}},
    {"agent_browser_panel", {number("x"), number("y"), number("width"), number("height"), flag("visible")}},
    {"quick_shortcut_label", {}},
    {"agent_browser_config", {{"domains", Json::array({"a.test"}), Json::array({1})}}},
    {"agent_browser_screenshot", {optional(count("maxPx"))}},
};

using Dispatch = test::AppFixture;

TEST_F(Dispatch, KnowsTheApplicationsOwnCommandsByTheirExactNames)
{
    launch();
    std::vector<std::string> own;
    std::ranges::copy_if(app->runtime.commands().names(), std::back_inserter(own),
        [](auto const& name) { return !name.starts_with("plugin:"); });
    std::vector<std::string> expected;
    expected.reserve(page_commands.size());
    for (auto const& [name, arguments] : page_commands)
        expected.push_back(name);
    EXPECT_EQ(own, expected);

    for (auto const* name : {"Log_line", "log_line ", " log_line", "log-line"})
        EXPECT_EQ(refusal(name, {{"line", "x"}}), fmt::format("unknown command {}", name));
}

// Every call below lacks an argument or has one of the wrong kind, so no command runs.
TEST_F(Dispatch, NamesTheFirstArgumentThatIsMissingOrOfTheWrongKind)
{
    launch();
    for (auto const& [name, arguments] : page_commands) {
        Json sent = {{"unused", 1}};
        for (auto const& [key, valid, wrong, optional] : arguments) {
            SCOPED_TRACE(fmt::format("{} {}", name, key));
            if (wrong) {
                sent[key] = *wrong;
                EXPECT_THAT(
                    refusal(name, sent), StartsWith(fmt::format("invalid argument {} of command {}: ", key, name)));
            }
            if (!optional) {
                sent.erase(key);
                EXPECT_EQ(refusal(name, sent), fmt::format("command {} is missing the argument {}", name, key));
                sent[key] = nullptr;
                if (!valid.is_null()) {
                    EXPECT_THAT(
                        refusal(name, sent), StartsWith(fmt::format("invalid argument {} of command {}: ", key, name)));
                }
            }
            sent[key] = valid;
        }
    }
    EXPECT_EQ(app->runtime.windows().labels().size(), 3);
    EXPECT_TRUE(system.notifications.shown.empty());
}

}

}
