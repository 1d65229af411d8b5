#include "support/runtime_fixture.h"

namespace qorn::test {
namespace {

using namespace std::chrono_literals;

class StoreTest : public RuntimeTest {
protected:
    ScriptedPage open_with_store(std::string label = "main")
    {
        auto page = open(std::move(label));
        page.value("plugin:store|load", {{"name", "cache.json"}, {"autoSave", 800}});
        return page;
    }

    static Json entry(std::string_view key, Json const& value = nullptr)
    {
        return {{"name", "cache.json"}, {"key", key}, {"value", value}};
    }

    Path const file = folders.data / "cache.json";
};

TEST_F(StoreTest, IsSharedByWindowsAndSavedAfterTheLastChange)
{
    auto page = open_with_store();
    page.post("plugin:store|set", entry("a", 1));
    system.loop.advance(799ms);
    page.post("plugin:store|set", entry("b", nullptr));
    system.loop.advance(799ms);
    EXPECT_FALSE(exists(file));

    auto other = open_with_store("quick");
    EXPECT_EQ(other.value("plugin:store|get", entry("b")), R"({"value": null})"_json);
    EXPECT_EQ(other.value("plugin:store|get", entry("c")), Json::object());

    system.loop.advance(1ms);
    EXPECT_EQ(read_file(file), R"({"a":1,"b":null})");
    EXPECT_EQ(status(file).permissions(), std::filesystem::perms(0600));

    page.post("plugin:store|clear", entry(""));
    page.post("plugin:store|save", entry(""));
    EXPECT_EQ(read_file(file), "{}");
}

TEST_F(StoreTest, ADamagedFileIsEmptyAndKeptAsideAndTheLastChangeIsSavedAtExit)
{
    auto const kept = folders.data / "cache.json.unreadable";
    std::vector<std::string> const damaged_files{R"({"a": 1, "b)", "[1]", "", "{\"a\": \"\xff\"}",
        R"({"a": )" + std::string(600, '[') + std::string(600, ']') + "}"};
    for (auto const& damaged : damaged_files) {
        put(file, damaged);
        auto page = open_with_store();
        EXPECT_EQ(page.value("plugin:store|get", entry("a")), Json::object());
        EXPECT_EQ(read_file(kept), damaged);
        remove(kept);
        page.post("plugin:store|set", entry("a", "kept"));
        restart();
        EXPECT_EQ(open_with_store().value("plugin:store|get", entry("a"))["value"], "kept");
        restart();
    }
}

TEST_F(StoreTest, ANameLeadsNowhereButToAJsonFileOfTheDataFolder)
{
    auto page = open();
    for (auto const* name : {"../cache.json", "/tmp/cache.json", "session", ""})
        EXPECT_NE(page.error("plugin:store|load", {{"name", name}, {"autoSave", 0}}), "") << name;
}

}
}
