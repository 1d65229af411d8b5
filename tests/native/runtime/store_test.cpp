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

// The list of linked folders lies beside the cache, and whatever it names is granted at the next start.
TEST_F(StoreTest, APageOpensItsOwnStoreAloneAndNoFileOfTheNativeSide)
{
    auto const folders_list = put(folders.data / "folders.json", R"(["/home"])");
    auto page = open();
    for (auto const* name :
        {"folders.json", "shortcuts.json", "other.json", "../cache.json", "/tmp/cache.json", "session", ""}) {
        EXPECT_NE(page.error("plugin:store|load", {{"name", name}, {"autoSave", 0}}), "") << name;
        EXPECT_NE(page.error("plugin:store|set", {{"name", name}, {"key", "/"}, {"value", true}}), "") << name;
    }
    restart();
    EXPECT_EQ(read_file(folders_list), R"(["/home"])");
}

TEST_F(StoreTest, AValueIsReplacedOnlyWhileItIsTheOneThatWasRead)
{
    auto page = open_with_store();
    auto other = open_with_store("chat-1");
    auto replace = [](ScriptedPage& by, Json const& expected, Json const& value) {
        return by.value("plugin:store|compare_and_set",
            {{"name", "cache.json"}, {"key", "order"}, {"expected", expected}, {"value", value}});
    };
    auto const a = Json::array({"a"});
    auto const ba = Json::array({"b", "a"});

    EXPECT_EQ(replace(page, nullptr, a), true);
    EXPECT_EQ(replace(other, nullptr, Json::array({"b"})), false);
    EXPECT_EQ(replace(other, a, ba), true);
    EXPECT_EQ(replace(page, a, Json::array({"c", "a"})), false);
    EXPECT_EQ(page.value("plugin:store|get", entry("order"))["value"], ba);

    page.post("plugin:store|set", entry("order", nullptr));
    EXPECT_EQ(replace(page, nullptr, a), true);
}

}
}
