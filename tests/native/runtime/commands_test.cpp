#include "runtime/commands.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace qorn::runtime {
namespace {

struct Counter {
    uint32_t total = 0;
};

Result<std::string> greet(Counter&, Caller const& caller, std::string_view name, std::optional<std::string> title)
{
    if (name.empty())
        return failure("нет имени");
    return fmt::format("{} {} from {}", title.value_or("-"), name, caller.label);
}

void count(Counter& counter, uint32_t step, bool twice)
{
    counter.total += twice ? 2 * step : step;
}

Task<Result<Bytes>> append(Counter&, Bytes body, std::vector<std::string> tails, Channel)
{
    for (auto const& tail : tails)
        body.data += tail;
    co_return body;
}

Task<> describe_reply(Commands const& commands, Call call, std::string& text)
{
    auto running = commands.run(std::move(call));
    auto const reply = co_await running;
    if (!reply)
        text = "error: " + reply.error();
    else if (auto const* bytes = std::get_if<Bytes>(&*reply))
        text = "bytes: " + bytes->data;
    else
        text = json_text(std::get<Json>(*reply));
}

TEST(Commands, ReadArgumentsStrictlyAndInOrder)
{
    Counter counter;
    Commands commands;
    commands.add("greet", greet, counter, {"name", "title"});
    commands.add("count", count, counter, {"step", "twice"});
    commands.add("append", append, counter, {"tails", "onProgress"});

    std::string const no_count = "error: invalid argument step of command count: invalid type: number, expected a "
                                 "non-negative whole number";
    struct Case {
        std::string command, arguments, reply;
    };
    std::vector<Case> const cases{
        {"greet", R"({"name": "Ann", "title": "Dr", "extra": 1})", R"("Dr Ann from main")"},
        {"greet", R"({"name": "Ann", "title": null})", R"("- Ann from main")"},
        {"greet", R"({"name": ""})", "error: нет имени"},
        {"greet", R"({"title": 1})", "error: command greet is missing the argument name"},
        {"greet", "[]", "error: command greet is missing the argument name"},
        {"greet", R"({"name": 42, "title": 1})",
            "error: invalid argument name of command greet: invalid type: number, expected a string"},
        {"Greet", R"({"name": "Ann"})", "error: unknown command Greet"},
        {"count", R"({"step": 3, "twice": true})", "null"},
        {"count", R"({"step": -1, "twice": true})", no_count},
        {"count", R"({"step": 1.5, "twice": true})", no_count},
        {"count", R"({"step": 4294967296, "twice": true})", no_count},
        {"count", R"({"step": 1, "twice": "true"})",
            "error: invalid argument twice of command count: invalid type: string, expected a boolean"},
        {"append", R"({"tails": ["b", "c"], "onProgress": {"channel": 1}})", "bytes: abc"},
    };
    for (auto const& [command, arguments, expected] : cases) {
        std::string reply;
        TaskScope().spawn(describe_reply(commands, {command, Json::parse(arguments), {"a"}, {"main"}}, reply));
        EXPECT_EQ(reply, expected) << command << " " << arguments;
    }
    EXPECT_EQ(counter.total, 6);
}

}
}
